// Where in a test file the script is: the innermost script function on the
// engine's call stack, as the file name it was compiled under and the line.
#pragma once
#include <duktape.h>

#include <string>

namespace qx::host::script {

struct CallSite {
  std::string file;
  int line = 0;
};

// Inside a native function: the script line that called it (directly, or
// through a property access). Empty when no script function is running.
CallSite CurrentCallSite(duk_context *context);

}  // namespace qx::host::script
