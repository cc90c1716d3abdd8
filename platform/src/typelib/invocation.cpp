#include "typelib/invocation.h"

#include <new>

#include "qxcom/result.h"
#include "typelib/call_description.h"
#include "typelib/direct_call.h"
#include "typelib/frame_call.h"

namespace qx::platform::typelib {

HRESULT InvokeMember(const LibraryModel &library, const MemberScope &scope, void *instance, MEMBERID memid,
                     WORD flags, DISPPARAMS *params, VARIANT *result, EXCEPINFO *exception,
                     UINT *argError) noexcept {
  if (!instance || !params) return E_INVALIDARG;
  if (params->cNamedArgs > params->cArgs || (params->cArgs && !params->rgvarg) ||
      (params->cNamedArgs && !params->rgdispidNamedArgs))
    return E_INVALIDARG;
  const TypeModel::MemberKey *key = scope.Key(memid, flags);
  if (!key) return DISP_E_MEMBERNOTFOUND;
  try {
    const CallDescription &call = CallDescriptionOf(library, *key);
    QX_RETURN_IF_FAILED(call.status);
    if (const auto direct = TryDirectCall(call, key->invkind, instance, *params, result, exception))
      return *direct;
    return CallThroughFrame(call, key->invkind, instance, *params, result, exception, argError);
  } catch (const std::bad_alloc &) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace qx::platform::typelib
