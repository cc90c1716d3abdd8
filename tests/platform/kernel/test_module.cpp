// A module for the loader tests. It writes each notification it receives to
// the process environment, which outlives it, and its attach does what the
// environment asks: fail, or load another module (and free it at detach).
#include <windows.h>

#include <string>

#include "qxtest/environment.h"
#include "qxcom/wstring.h"

namespace {

using qxtest::EnvironmentValue;

HMODULE self;
HMODULE loadedByAttach;

void Record(const WCHAR *event) {
  SetEnvironmentVariableW(OLESTR("QX_TEST_MODULE_EVENTS"),
                          (EnvironmentValue(OLESTR("QX_TEST_MODULE_EVENTS")) + event + OLESTR(";")).c_str());
}

}  // namespace

QX_DLLENTRY BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  const qx::com::WString attach = EnvironmentValue(OLESTR("QX_TEST_MODULE_ATTACH"));
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      self = instance;
      Record(OLESTR("attach"));
      if (attach == OLESTR("load")) {
        loadedByAttach = LoadLibraryW(OLESTR("KernelPlainModule.dll"));
        if (loadedByAttach) Record(OLESTR("loaded plain"));
      }
      return attach == OLESTR("fail") ? FALSE : TRUE;
    case DLL_PROCESS_DETACH:
      if (loadedByAttach) FreeLibrary(loadedByAttach);
      loadedByAttach = nullptr;
      Record(OLESTR("detach"));
      break;
  }
  return TRUE;
}

// The module's own file name, through the handle its attach was given.
QX_DLLEXPORT DWORD TestModuleFileName(LPWSTR buffer, DWORD size) {
  return GetModuleFileNameW(self, buffer, size);
}

QX_DLLEXPORT int TestModuleAnswer() { return 42; }
