// The standard automation invocation of a member through its vtable slot:
// the caller's arguments (last first in DISPPARAMS) bound to the member's
// parameters, coerced to their types, the call, its result and, when the
// member fails, the exception filled from the thread's error information.
// A call whose arguments all come positionally and already have the
// parameters' types is made without a frame; any other goes through the
// frame (frame_call.h), with the same answers.
#pragma once
#include "typelib/member_scope.h"

namespace qx::platform::typelib {

HRESULT InvokeMember(const LibraryModel &library, const MemberScope &scope, void *instance, MEMBERID memid,
                     WORD flags, DISPPARAMS *params, VARIANT *result, EXCEPINFO *exception,
                     UINT *argError) noexcept;

}  // namespace qx::platform::typelib
