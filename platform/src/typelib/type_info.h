// ITypeInfo over one type of a library model, in one of its views: the type
// as stored, or the interface half of a dual interface (whose stored form is
// its dispatch half).
#pragma once
#include "typelib/member_scope.h"
#include "typelib/type_library.h"

namespace qx::platform::typelib {

// The reference GetRefTypeOfImplType(-1) answers on either half of a dual
// interface for its other half; it means something only to the type that
// answered it.
constexpr HREFTYPE kOtherHalfRef = static_cast<HREFTYPE>(-2);

class TypeInfo final : public ITypeInfo {
 public:
  TypeInfo(TypeLibrary &library, const TypeModel &type, TypeView view)
      : library_(library), type_(type), view_(view) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **ppvObject) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return library_.AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return library_.Release(); }

  HRESULT STDMETHODCALLTYPE GetTypeAttr(TYPEATTR **ppTypeAttr) override;
  HRESULT STDMETHODCALLTYPE GetTypeComp(ITypeComp **ppTComp) override;
  HRESULT STDMETHODCALLTYPE GetFuncDesc(UINT index, FUNCDESC **ppFuncDesc) override;
  HRESULT STDMETHODCALLTYPE GetVarDesc(UINT index, VARDESC **ppVarDesc) override;
  HRESULT STDMETHODCALLTYPE GetNames(MEMBERID memid, BSTR *rgBstrNames, UINT cMaxNames,
                                     UINT *pcNames) override;
  HRESULT STDMETHODCALLTYPE GetRefTypeOfImplType(UINT index, HREFTYPE *pRefType) override;
  HRESULT STDMETHODCALLTYPE GetImplTypeFlags(UINT index, INT *pImplTypeFlags) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(LPOLESTR *rgszNames, UINT cNames, MEMBERID *pMemId) override;
  HRESULT STDMETHODCALLTYPE Invoke(PVOID pvInstance, MEMBERID memid, WORD wFlags, DISPPARAMS *pDispParams,
                                   VARIANT *pVarResult, EXCEPINFO *pExcepInfo, UINT *puArgErr) override;
  HRESULT STDMETHODCALLTYPE GetDocumentation(MEMBERID memid, BSTR *pBstrName, BSTR *pBstrDocString,
                                             DWORD *pdwHelpContext, BSTR *pBstrHelpFile) override;
  HRESULT STDMETHODCALLTYPE GetDllEntry(MEMBERID memid, INVOKEKIND invKind, BSTR *pBstrDllName,
                                        BSTR *pBstrName, WORD *pwOrdinal) override;
  HRESULT STDMETHODCALLTYPE GetRefTypeInfo(HREFTYPE hRefType, ITypeInfo **ppTInfo) override;
  HRESULT STDMETHODCALLTYPE AddressOfMember(MEMBERID memid, INVOKEKIND invKind, PVOID *ppv) override;
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown *pUnkOuter, REFIID riid, PVOID *ppvObj) override;
  HRESULT STDMETHODCALLTYPE GetMops(MEMBERID memid, BSTR *pBstrMops) override;
  HRESULT STDMETHODCALLTYPE GetContainingTypeLib(ITypeLib **ppTLib, UINT *pIndex) override;
  // The descriptions live in the library model; there is nothing to free.
  void STDMETHODCALLTYPE ReleaseTypeAttr(TYPEATTR *) override {}
  void STDMETHODCALLTYPE ReleaseFuncDesc(FUNCDESC *) override {}
  void STDMETHODCALLTYPE ReleaseVarDesc(VARDESC *) override {}

 private:
  bool IsDispatchHalf() const { return type_.dual && view_ == TypeView::kStored; }
  const TYPEATTR &Attr() const { return view_ == TypeView::kStored ? type_.attr : type_.interfaceAttr; }
  const std::vector<ImplTypeModel> &ImplTypes() const {
    return view_ == TypeView::kStored ? type_.implTypes : type_.interfaceImplTypes;
  }
  MemberScope Scope() const { return MemberScope(type_, IsDispatchHalf()); }

  TypeLibrary &library_;
  const TypeModel &type_;
  TypeView view_;
};

}  // namespace qx::platform::typelib
