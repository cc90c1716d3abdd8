// Native functions of the script engine. The engine raises script errors by
// a long jump, which skips C++ destructors, so a native's work runs in a
// scope of its own and reports a failure as a ScriptError; the error is
// raised after that scope has ended. A script error carries the file and
// line of the script that made the call. Each native is a step of the test:
// a page dialog that no step took is settled before the next one starts,
// unless the step is one that takes dialogs.
#pragma once
#include <duktape.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace qx::host::script {

// A failure that ends the test as a script error.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failed call into a test object: it ends the test as a failed one.
class CallFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Name of the property by which an error thrown for a failed call is told
// from a script error.
inline constexpr const char *kCallFailureProperty =
    "\xFF"
    "callFailure";

namespace native_detail {
// Pushes an error object with the text and the calling script's file and line.
void PushError(duk_context *context, const char *text, bool callFailure);
void StepStarting(duk_context *context);
}  // namespace native_detail

// Runs `work` (which pushes its result and answers the number of results,
// 0 or 1) and turns what it throws into a script error.
enum class Step { kPlain, kTakesDialog };

template <typename Work>
duk_ret_t Guarded(duk_context *context, Work &&work, Step step = Step::kPlain) {
  duk_ret_t results = 0;
  bool failed = false;
  {
    std::optional<std::string> failure;
    bool callFailure = false;
    try {
      if (step == Step::kPlain) native_detail::StepStarting(context);
      results = work();
    } catch (const CallFailure &error) {
      failure = error.what();
      callFailure = true;
    } catch (const std::bad_alloc &) {
      failure = "The host ran out of memory.";
    } catch (const std::exception &error) {
      failure = error.what();
    } catch (...) {
      failure = "An unknown failure in the host.";
    }
    if (failure) {
      native_detail::PushError(context, failure->c_str(), callFailure);
      failed = true;
    }
  }
  if (failed) return duk_throw(context);
  return results;
}

}  // namespace qx::host::script
