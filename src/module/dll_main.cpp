// The library's entry point for the system loader: the entry's load and
// unload, with the steps of the parts this module is composed of.
#include "module/library_lifetime.h"

QX_DLLENTRY BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  return qxOpenApps::CqxOpenAppsModule::Instance().DllMain(instance, reason, reserved,
                                                           qxOpenApps::ModuleLifetimeHooks());
}
