#include "host/script/native_call.h"

#include "host/script/call_site.h"
#include "host/script/runtime.h"
#include "host/script/script_text.h"
#include "host/script/session.h"

namespace qx::host::script::native_detail {

void PushError(duk_context *context, const char *text, bool callFailure) {
  const CallSite site = CurrentCallSite(context);
  duk_push_error_object(context, DUK_ERR_ERROR, "%s", ScriptSource(text).c_str());
  if (site.line > 0) {
    duk_push_string(context, ScriptSource(site.file).c_str());
    duk_put_prop_string(context, -2, "fileName");
    duk_push_int(context, site.line);
    duk_put_prop_string(context, -2, "lineNumber");
  }
  // Set on both kinds of error: its presence marks an error the host raised, its value a failed
  // call.
  duk_push_boolean(context, callFailure);
  duk_put_prop_string(context, -2, kCallFailureProperty);
}

void StepStarting(duk_context *context) {
  if (Session *session = RuntimeOf(context).session)
    session->Dialogs().StepStarting(CurrentCallSite(context));
}

}  // namespace qx::host::script::native_detail
