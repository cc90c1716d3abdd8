/*
 * Answers questions about one method from a stored name and a list of parameter names.
 * CreateMethodCallInformation fills both through the class's setters before it returns the object
 * as an interface, which the getters then serve by reading those fields. The IDispatch half is
 * there only in form, so callers must use the method-call interface itself.
 */
#include "framework/method_call/method_call_information.h"

#include <new>

#include "qxcom/bstr.h"
#include "qxcom/result.h"

namespace qxOpenAppHook {
using qx::com::CopyTextTo;

HRESULT CqxOpenAppObjectMethodCallInformation::GetTypeInfoCount(UINT *count) {
  QX_RETURN_E_POINTER_IF_NULL(count);
  *count = 0;
  return S_OK;
}

HRESULT CqxOpenAppObjectMethodCallInformation::GetTypeInfo(UINT, LCID, ITypeInfo **typeInfo) {
  QX_RETURN_E_POINTER_IF_NULL(typeInfo);
  *typeInfo = nullptr;
  return S_OK;
}

// No name maps to a dispatch id, so late-bound callers stop here with E_NOTIMPL.
HRESULT CqxOpenAppObjectMethodCallInformation::GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) {
  return E_NOTIMPL;
}

HRESULT CqxOpenAppObjectMethodCallInformation::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                                      EXCEPINFO *, UINT *) {
  return E_NOTIMPL;
}

HRESULT CqxOpenAppObjectMethodCallInformation::get_IsMethod(VARIANT_BOOL *isMethod) {
  QX_RETURN_E_POINTER_IF_NULL(isMethod);
  *isMethod = VARIANT_TRUE;
  return S_OK;
}

HRESULT CqxOpenAppObjectMethodCallInformation::get_MethodName(BSTR *name) {
  return CopyTextTo(methodName_, name);
}

HRESULT CqxOpenAppObjectMethodCallInformation::get_IsHidden(VARIANT_BOOL *isHidden) {
  QX_RETURN_E_POINTER_IF_NULL(isHidden);
  *isHidden = VARIANT_FALSE;
  return S_OK;
}

HRESULT CqxOpenAppObjectMethodCallInformation::get_ParameterCount(LONG *count) {
  QX_RETURN_E_POINTER_IF_NULL(count);
  *count = static_cast<LONG>(parameterNames_.size());
  return S_OK;
}

HRESULT CqxOpenAppObjectMethodCallInformation::get_ParameterName(LONG index, BSTR *name) {
  // With two names, indices 0 and 1 pass, while -1 and 2 are refused before the output is touched.
  if (index < 0 || static_cast<size_t>(index) >= parameterNames_.size()) return E_INVALIDARG;
  return CopyTextTo(parameterNames_[static_cast<size_t>(index)], name);
}

// The array must hold at least count entries. A null entry is stored as empty text rather than
// skipped, so later names keep their index. A count of zero or less never reads the array.
qx::com::ComPtr<IqxMethodCallInformation> CreateMethodCallInformation(const OLECHAR *name,
                                                                      const OLECHAR *const *parameterNames,
                                                                      LONG count) {
  auto information = qx::com::MakeObject<CqxOpenAppObjectMethodCallInformation>();
  if (!information) return nullptr;
  // Copying the names can run out of memory. The exception is turned into an empty result, so a
  // partly filled description is never returned.
  try {
    information->SetMethodName(name ? name : OLESTR(""));
    for (LONG at = 0; at < count; ++at) {
      information->AddParameterName(parameterNames[at] ? parameterNames[at] : OLESTR(""));
    }
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
  return information;
}

}  // namespace qxOpenAppHook
