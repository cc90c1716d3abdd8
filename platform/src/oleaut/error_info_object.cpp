// The automation error object: written through ICreateErrorInfo, read
// through IErrorInfo.
#include <oleauto.h>

#include "qxcom/bstr.h"
#include "qxcom/object.h"

namespace {

using qx::com::Bstr;

// Both interfaces work on the same fields, so what a setter stores is what the matching getter
// returns. A new object has GUID_NULL, empty text fields and help context 0.
class ErrorInfo : public qx::com::ComObject<qx::com::MultiThreaded, IErrorInfo, ICreateErrorInfo> {
 public:
  HRESULT STDMETHODCALLTYPE GetGUID(GUID *pGUID) override {
    if (!pGUID) return E_INVALIDARG;
    *pGUID = guid_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetSource(BSTR *pBstrSource) override { return CopyOut(source_, pBstrSource); }
  HRESULT STDMETHODCALLTYPE GetDescription(BSTR *pBstrDescription) override {
    return CopyOut(description_, pBstrDescription);
  }
  HRESULT STDMETHODCALLTYPE GetHelpFile(BSTR *pBstrHelpFile) override {
    return CopyOut(help_file_, pBstrHelpFile);
  }
  HRESULT STDMETHODCALLTYPE GetHelpContext(DWORD *pdwHelpContext) override {
    if (!pdwHelpContext) return E_INVALIDARG;
    *pdwHelpContext = help_context_;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE SetGUID(REFGUID rguid) override {
    guid_ = rguid;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetSource(LPOLESTR szSource) override { return Store(szSource, &source_); }
  HRESULT STDMETHODCALLTYPE SetDescription(LPOLESTR szDescription) override {
    return Store(szDescription, &description_);
  }
  HRESULT STDMETHODCALLTYPE SetHelpFile(LPOLESTR szHelpFile) override {
    return Store(szHelpFile, &help_file_);
  }
  HRESULT STDMETHODCALLTYPE SetHelpContext(DWORD dwHelpContext) override {
    help_context_ = dwHelpContext;
    return S_OK;
  }

 private:
  // Hands out a copy, so the caller's string stays independent of later setter calls.
  static HRESULT CopyOut(const Bstr &text, BSTR *out) {
    if (!out) return E_INVALIDARG;
    return text.CopyTo(out);
  }
  // A null text clears the field.
  static HRESULT Store(const OLECHAR *text, Bstr *field) {
    // The copy is made before the field is touched, so when memory runs out the old text remains.
    Bstr copy(text);
    // A null copy counts as failure only if there was text to copy, since a null text gives a null
    // copy by design.
    if (text && !copy.Get()) return E_OUTOFMEMORY;
    *field = std::move(copy);
    return S_OK;
  }

  GUID guid_ = GUID_NULL;
  Bstr source_;
  Bstr description_;
  Bstr help_file_;
  DWORD help_context_ = 0;
};

}  // namespace

extern "C" HRESULT CreateErrorInfo(ICreateErrorInfo **pperrinfo) {
  if (!pperrinfo) return E_INVALIDARG;
  *pperrinfo = nullptr;
  qx::com::ComPtr<ErrorInfo> object = qx::com::MakeObject<ErrorInfo>();
  if (!object) return E_OUTOFMEMORY;
  // QueryInterface adds the caller's reference; the one held by the ComPtr is released on return,
  // which leaves the caller as the owner.
  return object->QueryInterface(__uuidof(ICreateErrorInfo), reinterpret_cast<void **>(pperrinfo));
}
