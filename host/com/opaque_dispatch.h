// IDispatch for host objects that travel in automation values (syntax
// objects, log attributes): a valid dispatch object with no members, so a
// value holding one converts to an object reference either way.
#pragma once
#include <oleauto.h>

namespace qx::host {

struct OpaqueDispatch : IDispatch {
  using Primary = IDispatch;
  static void *Find(OpaqueDispatch *self, REFIID iid) noexcept {
    return iid == __uuidof(IDispatch) ? static_cast<IDispatch *>(self) : nullptr;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
    if (!count) return E_INVALIDARG;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **info) override {
    if (!info) return E_INVALIDARG;
    *info = nullptr;
    return DISP_E_BADINDEX;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override {
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                   UINT *) override {
    return DISP_E_MEMBERNOTFOUND;
  }
};

}  // namespace qx::host
