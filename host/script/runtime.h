// What the engine's natives share, kept in the heap's stash: the link that
// objects living outside the heap hold (cut when the heap goes), and the
// session the script plays in.
#pragma once
#include <duktape.h>

#include <memory>

namespace qx::host::script {

class Session;

// The heap as long as it lives; objects handed to test objects hold this and
// answer as disconnected once the context is gone.
struct HeapLink {
  duk_context *context = nullptr;
};

struct Runtime {
  std::shared_ptr<HeapLink> link = std::make_shared<HeapLink>();
  Session *session = nullptr;
  unsigned nextObjectId = 1;
  bool outOfMemory = false;  // an allocation of the heap failed
};

void InstallRuntime(duk_context *context, Runtime &runtime);
Runtime &RuntimeOf(duk_context *context);

}  // namespace qx::host::script
