// ITypeLib over a loaded library model. The library owns the type info
// objects of its types, which share its reference count, so that every
// request for a type answers the same object and the library lives as long
// as any of its type infos.
#pragma once
#include <atomic>
#include <memory>
#include <vector>

#include "typelib/library_model.h"

namespace qx::platform::typelib {

class TypeInfo;
enum class TypeView { kStored, kInterfaceHalf };

class TypeLibrary final : public ITypeLib {
 public:
  // Takes the model; answers the library with one reference.
  static HRESULT Create(std::unique_ptr<LibraryModel> model, ITypeLib **out) noexcept;

  const LibraryModel &Model() const { return *model_; }
  TypeInfo &InfoOf(const TypeModel &type, TypeView view) const;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **ppvObject) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  UINT STDMETHODCALLTYPE GetTypeInfoCount() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, ITypeInfo **ppTInfo) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoType(UINT index, TYPEKIND *pTKind) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoOfGuid(REFGUID guid, ITypeInfo **ppTinfo) override;
  HRESULT STDMETHODCALLTYPE GetLibAttr(TLIBATTR **ppTLibAttr) override;
  HRESULT STDMETHODCALLTYPE GetTypeComp(ITypeComp **ppTComp) override;
  HRESULT STDMETHODCALLTYPE GetDocumentation(INT index, BSTR *pBstrName, BSTR *pBstrDocString,
                                             DWORD *pdwHelpContext, BSTR *pBstrHelpFile) override;
  HRESULT STDMETHODCALLTYPE IsName(LPOLESTR szNameBuf, ULONG lHashVal, BOOL *pfName) override;
  HRESULT STDMETHODCALLTYPE FindName(LPOLESTR szNameBuf, ULONG lHashVal, ITypeInfo **ppTInfo,
                                     MEMBERID *rgMemId, USHORT *pcFound) override;
  void STDMETHODCALLTYPE ReleaseTLibAttr(TLIBATTR *pTLibAttr) override;

 private:
  explicit TypeLibrary(std::unique_ptr<LibraryModel> model);
  ~TypeLibrary();

  std::atomic<ULONG> refs_{1};
  std::unique_ptr<LibraryModel> model_;
  std::vector<std::unique_ptr<TypeInfo>> infos_;            // by type index
  std::vector<std::unique_ptr<TypeInfo>> interfaceHalves_;  // by type index, dual interfaces only
};

}  // namespace qx::platform::typelib
