#include "host/script/script_runner.h"

#include <cstdio>
#include <cstdlib>

#include "host/duktape/duktape_budget.h"
#include "host/script/host_objects.h"
#include "host/script/native_call.h"
#include "host/script/runtime.h"
#include "host/script/script_text.h"
#include "qxcom/utf8.h"

namespace qx::host::script {
namespace {

// Duktape calls this for an error that no protected call catches, and it must not return; the
// abort sees to that.
void Fatal(void *, const char *message) {
  std::fprintf(stderr, "qxhost: the script engine failed: %s\n", message ? message : "");
  std::abort();
}

// Where the last value was thrown: {file, line} in the stash.
constexpr const char *kThrowSiteKey =
    "\xFF"
    "throwSite";

// Duktape.errThrow: called with every value about to be thrown, an Error
// or not; notes the file and line of the code that throws it, which a value
// that is no Error does not carry.
duk_ret_t NoteThrowSite(duk_context *context) {
  duk_push_global_stash(context);
  duk_push_object(context);
  duk_inspect_callstack_entry(context, -2);
  if (duk_is_object(context, -1)) {
    duk_get_prop_string(context, -1, "lineNumber");
    duk_put_prop_string(context, -3, "line");
    duk_get_prop_string(context, -1, "function");
    duk_get_prop_string(context, -1, "fileName");
    duk_put_prop_string(context, -4, "file");
    duk_pop(context);
  }
  duk_pop(context);
  duk_put_prop_string(context, -2, kThrowSiteKey);
  duk_pop(context);
  duk_dup(context, 0);
  return 1;
}

void InstallThrowSite(duk_context *context) {
  duk_get_global_string(context, "Duktape");
  duk_push_c_function(context, NoteThrowSite, 1);
  duk_put_prop_string(context, -2, "errThrow");
  duk_pop(context);
}

// The thrown value as the log shows it: an Error's message, another
// value as a script writes it.
void PushThrownText(duk_context *context, bool callFailure) {
  if (callFailure) {
    duk_get_prop_string(context, 0, "message");
    duk_safe_to_string(context, -1);
  } else if (duk_is_error(context, 0)) {
    duk_dup(context, 0);
    duk_safe_to_string(context, -1);
  } else {
    duk_dup(context, 0);
    if (duk_is_string(context, -1)) duk_json_encode(context, -1);
    duk_safe_to_string(context, -1);
    duk_push_string(context, "a value that is no Error was thrown: ");
    duk_swap_top(context, -2);
    duk_concat(context, 2);
  }
}

// (thrown value) -> {text, file, line, callFailure}; runs protected, since
// reading a thrown object may run the script's own code.
duk_ret_t DescribeThrown(duk_context *context, void *) {
  duk_push_object(context);
  bool callFailure = false;
  if (duk_is_object(context, 0)) {
    callFailure = duk_get_prop_string(context, 0, kCallFailureProperty) && duk_get_boolean(context, -1);
    duk_pop(context);
  }
  PushThrownText(context, callFailure);
  duk_put_prop_string(context, 1, "text");
  duk_push_boolean(context, callFailure);
  duk_put_prop_string(context, 1, "callFailure");
  const bool carriesSite = duk_is_object(context, 0) && duk_has_prop_string(context, 0, "lineNumber");
  if (carriesSite) {
    duk_get_prop_string(context, 0, "fileName");
    duk_get_prop_string(context, 0, "lineNumber");
  } else {
    duk_push_global_stash(context);
    duk_get_prop_string(context, -1, kThrowSiteKey);
    duk_remove(context, -2);
    if (duk_is_object(context, -1)) {
      duk_get_prop_string(context, -1, "file");
      duk_get_prop_string(context, -2, "line");
      duk_remove(context, -3);
    } else {
      duk_push_undefined(context);
    }
  }
  duk_put_prop_string(context, 1, "line");
  duk_put_prop_string(context, 1, "file");
  return 1;
}

struct Thrown {
  std::string text;
  CallSite site;
  bool callFailure = false;
};

// Takes the thrown value off the stack. If describing it fails in turn, the default text stays;
// either way duk_safe_call leaves one value, which the last pop removes.
Thrown TakeThrown(duk_context *context) {
  Thrown thrown{"an error that cannot be described", {}, false};
  if (duk_safe_call(context, DescribeThrown, nullptr, 1, 1) == DUK_EXEC_SUCCESS) {
    duk_get_prop_string(context, -1, "text");
    if (duk_is_string(context, -1)) thrown.text = DisplayText(duk_get_string(context, -1));
    // Each value read stays on the stack, so the description sinks by one each time: -1, -2, -3,
    // then -4.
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

// What a script that does not compile is told: most such scripts use a
// later edition of the language.
constexpr const char *kLanguageHint =
    " (scripts are ECMAScript 5: no let or const, arrow functions, template strings or classes)";

// The heap's user data, which the interpreter hands to its allocations and
// to its budget check alike: the runtime whose allocations it notes, and a
// budget that the test's own script never spends (its time is the run's
// limit).
class HeapData final : public qx::host::duktape::DuktapeBudget {
 public:
  explicit HeapData(Runtime &runtime) : runtime_(runtime) {}
  bool Spent() override { return false; }
  static void *UserData(HeapData &data) { return static_cast<qx::host::duktape::DuktapeBudget *>(&data); }
  static Runtime &RuntimeOf(void *userData) {
    return static_cast<HeapData *>(static_cast<qx::host::duktape::DuktapeBudget *>(userData))->runtime_;
  }

 private:
  Runtime &runtime_;
};

// The heap's memory, a failure noted: the engine answers it with an error
// of its own that does not say the memory ran out.
void *Allocate(void *data, duk_size_t size) {
  void *memory = std::malloc(size);
  if (!memory && size) HeapData::RuntimeOf(data).outOfMemory = true;
  return memory;
}
void *Reallocate(void *data, void *memory, duk_size_t size) {
  void *moved = std::realloc(memory, size);
  if (!moved && size) HeapData::RuntimeOf(data).outOfMemory = true;
  return moved;
}
void Free(void *, void *memory) { std::free(memory); }

class Heap {
 public:
  explicit Heap(Runtime &runtime)
      : runtime_(runtime),
        data_(runtime),
        context_(duk_create_heap(Allocate, Reallocate, Free, HeapData::UserData(data_), Fatal)) {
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
  HeapData data_;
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
    InstallThrowSite(context);
    const std::string code = ScriptSource(source);
    duk_push_string(context, ScriptSource(name).c_str());
    const bool compiled = duk_pcompile_lstring_filename(context, 0, code.data(), code.size()) == 0;
    if (!compiled || duk_pcall(context, 0) != 0) {
      thrown = TakeThrown(context);
      if (thrown->site.file.empty()) thrown->site.file = name;
      if (!compiled) thrown->text += kLanguageHint;
      if (runtime.outOfMemory) thrown->text = "the test ran out of memory (" + thrown->text + ")";
    } else {
      duk_pop(context);
    }
  }
  session.Dialogs().Finish();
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
