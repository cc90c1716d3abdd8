// The library's module object: its instance handle and lock count, and what
// the library does when the system loads and unloads it.
#pragma once
#include <windows.h>

#include <span>

#include "qxcom/module_lock.h"
#include "qxcom/wstring.h"

namespace qxOpenApps {

// A step of the parts the library is composed of, run at load once the type
// libraries are in, and its undoing at unload. The composition root hands
// them in, so that the entry knows no part. A step that answers FALSE
// refuses the load; the undoing runs for every step, also after a refusal,
// and for steps that never ran.
struct LifetimeHook {
  BOOL (*attach)() noexcept;
  void (*detach)() noexcept;
};
using LifetimeHooks = std::span<const LifetimeHook>;

class CqxOpenAppsModule {
 public:
  static CqxOpenAppsModule &Instance();

  // The system's load and unload notifications.
  BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved, LifetimeHooks hooks);

  HINSTANCE ModuleInstance() const { return instance_; }
  // This library's full file name.
  qx::com::WString ModuleFileName() const;
  // Every COM object of the library holds a lock while it lives.
  static long LockCount() { return qx::com::ModuleLock::Count(); }

 private:
  BOOL OnProcessAttach(LifetimeHooks hooks);
  void OnProcessDetach(LifetimeHooks hooks);

  HINSTANCE instance_ = nullptr;
};

}  // namespace qxOpenApps
