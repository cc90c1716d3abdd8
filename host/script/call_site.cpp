/*
 * Walks the call stack outwards from the running function to the first one that has both a line
 * number and a file name.
 */
#include "host/script/call_site.h"

#include "host/script/script_text.h"

namespace qx::host::script {

CallSite CurrentCallSite(duk_context *context) {
  // Level -1 is the running function, and lower levels are its callers. Past the outermost one
  // Duktape pushes undefined, which ends the loop.
  for (duk_int_t level = -1;; --level) {
    duk_inspect_callstack_entry(context, level);
    if (duk_is_undefined(context, -1)) {
      duk_pop(context);
      return {};
    }
    duk_get_prop_string(context, -1, "lineNumber");
    const int line = duk_get_int(context, -1);
    duk_get_prop_string(context, -2, "function");
    duk_get_prop_string(context, -1, "fileName");
    CallSite site;
    if (line > 0 && duk_is_string(context, -1)) site = {DisplayText(duk_get_string(context, -1)), line};
    // Removes the entry, its line, its function and the file name, so the stack is level again for
    // the next round.
    duk_pop_n(context, 4);
    if (site.line > 0) return site;
  }
}

}  // namespace qx::host::script
