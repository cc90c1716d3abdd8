// A COM object in a script: a script proxy whose properties are the object's
// members by name. A property read without parameters answers the value; a
// method or a parameterised property answers a function to call; an
// assignment is a property put. "ErrorMode" and "LogActions" of a test
// object are its IqxCtrlBase values. Every call is a call into a test
// object (see member_call.h for how its result is settled).
#pragma once
#include <duktape.h>
#include <oaidl.h>

#include <string>

namespace qx::host::script {

// `path` is how the object is written in a script, for log entries.
void PushDispatchProxy(duk_context *context, IDispatch *object, const std::string &path);
// The object a script value stands for, not counted; nullptr for any other value.
IDispatch *ProxiedObject(duk_context *context, duk_idx_t index);

}  // namespace qx::host::script
