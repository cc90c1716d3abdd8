// A call into a test object and how it ends for the script. Success gives
// the result. A test object that answers 0x847CEED2 has put its failure in
// the thread's error object and left the logging to the host: the host
// writes it as a log entry and the test goes on. Any other failure ends the
// test with a message that names the member and the reason. Either way the
// entries the call wrote are taken into the journal with the call's site.
#pragma once
#include <duktape.h>
#include <oaidl.h>

#include <string>
#include <vector>

#include "qxcom/excep_info.h"
#include "qxcom/variant.h"

namespace qx::host::script {

struct CallOutcome {
  HRESULT result = S_OK;
  qx::com::Variant value;
  qx::com::ExcepInfo exception;
  UINT argumentError = 0;
};

// Arguments in script order; a put passes its value as the one named argument.
// The test's dialog watch knows the call runs (see DialogWatch::CallRunning).
void CallMember(duk_context *context, IDispatch *object, DISPID id, WORD flags,
                std::vector<qx::com::Variant> &arguments, CallOutcome &outcome);

// Pushes the result (or undefined for a failure the host logged), or throws
// CallFailure. `member` names the call, `path` the object, `object` is the
// object called (which an error's picture marks).
void SettleCall(duk_context *context, CallOutcome &outcome, const std::string &member,
                const std::string &path, IUnknown *object);

}  // namespace qx::host::script
