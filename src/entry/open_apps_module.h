// The library's module object: its instance handle and lock count, and what
// the library does when the system loads and unloads it.
#pragma once
#include <windows.h>

#include "qxcom/module_lock.h"
#include "qxcom/wstring.h"

namespace qxOpenApps {

class CqxOpenAppsModule {
 public:
  static CqxOpenAppsModule &Instance();

  // The system's load and unload notifications.
  BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

  HINSTANCE ModuleInstance() const { return instance_; }
  // This library's full file name.
  qx::com::WString ModuleFileName() const;
  // Every COM object of the library holds a lock while it lives.
  static long LockCount() { return qx::com::ModuleLock::Count(); }

 private:
  BOOL OnProcessAttach();
  void OnProcessDetach();

  HINSTANCE instance_ = nullptr;
};

}  // namespace qxOpenApps
