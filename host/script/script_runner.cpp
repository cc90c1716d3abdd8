#include "host/script/script_runner.h"

#include <cstdio>
#include <cstdlib>

#include "host/script/host_objects.h"
#include "host/script/native_call.h"
#include "host/script/runtime.h"
#include "host/script/script_text.h"
#include "qxcom/utf8.h"

namespace qx::host::script {
namespace {

void Fatal(void *, const char *message) {
  std::fprintf(stderr, "qxhost: the script engine failed: %s\n", message ? message : "");
  std::abort();
}

// (thrown value) -> {text, file, line, callFailure}; runs protected, since
// reading a thrown object may run the script's own code.
duk_ret_t DescribeThrown(duk_context *context, void *) {
  duk_push_object(context);
  const bool mine = duk_is_object(context, 0) && duk_get_prop_string(context, 0, kCallFailureProperty);
  const bool callFailure = mine && duk_get_boolean(context, -1);
  duk_pop(context);
  if (mine) {
    duk_get_prop_string(context, 0, "message");
  } else {
    duk_dup(context, 0);
  }
  duk_safe_to_string(context, -1);
  duk_put_prop_string(context, 1, "text");
  duk_push_boolean(context, callFailure);
  duk_put_prop_string(context, 1, "callFailure");
  if (duk_is_object(context, 0)) {
    duk_get_prop_string(context, 0, "fileName");
    duk_put_prop_string(context, 1, "file");
    duk_get_prop_string(context, 0, "lineNumber");
    duk_put_prop_string(context, 1, "line");
  }
  return 1;
}

struct Thrown {
  std::string text;
  CallSite site;
  bool callFailure = false;
};

Thrown TakeThrown(duk_context *context) {
  Thrown thrown{"an error that cannot be described", {}, false};
  if (duk_safe_call(context, DescribeThrown, nullptr, 1, 1) == DUK_EXEC_SUCCESS) {
    duk_get_prop_string(context, -1, "text");
    if (duk_is_string(context, -1)) thrown.text = DisplayText(duk_get_string(context, -1));
    duk_get_prop_string(context, -2, "file");
    if (duk_is_string(context, -1)) thrown.site.file = DisplayText(duk_get_string(context, -1));
    duk_get_prop_string(context, -3, "line");
    thrown.site.line = duk_is_number(context, -1) ? duk_get_int(context, -1) : 0;
    duk_get_prop_string(context, -4, "callFailure");
    thrown.callFailure = duk_get_boolean(context, -1);
    duk_pop_n(context, 4);
  }
  duk_pop(context);
  return thrown;
}

class Heap {
 public:
  explicit Heap(Runtime &runtime)
      : runtime_(runtime), context_(duk_create_heap(nullptr, nullptr, nullptr, nullptr, Fatal)) {
    if (!context_) throw std::bad_alloc();
    InstallRuntime(context_, runtime_);
  }
  ~Heap() {
    // Objects handed out answer as disconnected from here on; the heap's
    // finalizers let go of the test objects it holds.
    runtime_.link->context = nullptr;
    duk_destroy_heap(context_);
  }
  Heap(const Heap &) = delete;
  Heap &operator=(const Heap &) = delete;
  duk_context *Context() const { return context_; }

 private:
  Runtime &runtime_;
  duk_context *context_;
};

}  // namespace

TestStatus PlayScript(Session &session, const std::string &name, std::string_view source) {
  session.GetJournal().QuoteStatementsOf(name, source);
  Runtime runtime;
  runtime.session = &session;
  std::optional<Thrown> thrown;
  {
    Heap heap(runtime);
    duk_context *context = heap.Context();
    InstallHostObjects(context);
    const std::string code = ScriptSource(source);
    duk_push_string(context, ScriptSource(name).c_str());
    if (duk_pcompile_lstring_filename(context, 0, code.data(), code.size()) != 0 ||
        duk_pcall(context, 0) != 0) {
      thrown = TakeThrown(context);
      if (thrown->site.file.empty()) thrown->site.file = name;
    } else {
      duk_pop(context);
    }
  }
  Journal &journal = session.GetJournal();
  if (!thrown) return journal.ErrorLogged() ? TestStatus::kErrorLogged : TestStatus::kPassed;
  const std::string where = thrown->site.file + ":" + std::to_string(thrown->site.line);
  const std::string text =
      (thrown->callFailure ? "The test stopped at a failed call: " : "The test stopped at a script error: ") +
      thrown->text;
  journal.Write(LogEntryKind::kError, qx::com::FromUtf8(text), qx::com::FromUtf8(where), thrown->site, "");
  return thrown->callFailure ? TestStatus::kErrorLogged : TestStatus::kScriptError;
}

}  // namespace qx::host::script
