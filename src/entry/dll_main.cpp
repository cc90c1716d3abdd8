// The library's entry point for the system loader.
#include "entry/open_apps_module.h"

QX_DLLENTRY BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  return qxOpenApps::CqxOpenAppsModule::Instance().DllMain(instance, reason, reserved);
}
