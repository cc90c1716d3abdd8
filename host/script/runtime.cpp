/*
 * Ties a Runtime to its Duktape heap through a raw pointer in the global stash, so a native can
 * find the session from its context alone.
 */
#include "host/script/runtime.h"

#include "host/script/session.h"

namespace qx::host::script {
namespace {

constexpr const char *kRuntimeKey =
    "\xFF"
    "runtime";

}  // namespace

void InstallRuntime(duk_context *context, Runtime &runtime) {
  runtime.link->context = context;
  duk_push_global_stash(context);
  duk_push_pointer(context, &runtime);
  duk_put_prop_string(context, -2, kRuntimeKey);
  duk_pop(context);
}

// InstallRuntime must have run on this heap, and the Runtime must outlive it.
Runtime &RuntimeOf(duk_context *context) {
  duk_push_global_stash(context);
  duk_get_prop_string(context, -1, kRuntimeKey);
  auto *runtime = static_cast<Runtime *>(duk_get_pointer(context, -1));
  duk_pop_2(context);
  return *runtime;
}

Session &SessionOf(duk_context *context) { return *RuntimeOf(context).session; }

}  // namespace qx::host::script
