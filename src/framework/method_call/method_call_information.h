// The description of one method of an open application, its name and its
// parameters' names, as the host asks plug-ins for them.
#pragma once
#include <oaidl.h>

#include <utility>
#include <vector>

#include "qxcom/com_ptr.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"
#include "qxmethodcall.h"

namespace qxOpenAppHook {

class CqxOpenAppObjectMethodCallInformation
    : public qx::com::ComObject<qx::com::MultiThreaded, IDispatch, IqxMethodCallInformation> {
 public:
  CqxOpenAppObjectMethodCallInformation() = default;

  void SetMethodName(qx::com::WString name) { methodName_ = std::move(name); }
  void AddParameterName(qx::com::WString name) { parameterNames_.push_back(std::move(name)); }

  // IDispatch: no type information, no members.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **typeInfo) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                                   UINT *) override;

  // IqxMethodCallInformation: a visible method.
  HRESULT STDMETHODCALLTYPE get_IsMethod(VARIANT_BOOL *isMethod) override;
  HRESULT STDMETHODCALLTYPE get_MethodName(BSTR *name) override;
  HRESULT STDMETHODCALLTYPE get_IsHidden(VARIANT_BOOL *isHidden) override;
  HRESULT STDMETHODCALLTYPE get_ParameterCount(LONG *count) override;
  // E_INVALIDARG, writing nothing, for an index outside the names.
  HRESULT STDMETHODCALLTYPE get_ParameterName(LONG index, BSTR *name) override;

 private:
  qx::com::WString methodName_;
  std::vector<qx::com::WString> parameterNames_;
};

// A description with the method name and the first count parameter names;
// empty when it cannot be made.
qx::com::ComPtr<IqxMethodCallInformation> CreateMethodCallInformation(const OLECHAR *name,
                                                                      const OLECHAR *const *parameterNames,
                                                                      LONG count);

}  // namespace qxOpenAppHook
