// What the substitute host reads at shutdown to check that no object of the
// library outlives it. Built off Windows only (see CMakeLists.txt): there the
// module exports GetPluginRegistrator alone, and nothing can read its lock
// count from outside.
#include <windows.h>

#include "qxcom/module_lock.h"

QX_DLLEXPORT long QxModuleLockCount() { return qx::com::ModuleLock::Count(); }
