// A module for the loader tests. It writes each notification it receives to
// the process environment, which outlives it, and its attach does what the
// environment asks: fail, or load another module (and free it at detach).
#include <windows.h>

#include <string>

#include "environment_value.h"

namespace {

using kernel_test::EnvironmentValue;

HMODULE self;
HMODULE loadedByAttach;

void Record(const char16_t *event) {
  SetEnvironmentVariableW(u"QX_TEST_MODULE_EVENTS",
                          (EnvironmentValue(u"QX_TEST_MODULE_EVENTS") + event + u";").c_str());
}

}  // namespace

QX_DLLENTRY BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  const std::u16string attach = EnvironmentValue(u"QX_TEST_MODULE_ATTACH");
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      self = instance;
      Record(u"attach");
      if (attach == u"load") {
        loadedByAttach = LoadLibraryW(u"KernelPlainModule.dll");
        if (loadedByAttach) Record(u"loaded plain");
      }
      return attach == u"fail" ? FALSE : TRUE;
    case DLL_PROCESS_DETACH:
      if (loadedByAttach) FreeLibrary(loadedByAttach);
      loadedByAttach = nullptr;
      Record(u"detach");
      break;
  }
  return TRUE;
}

// The module's own file name, through the handle its attach was given.
QX_DLLEXPORT DWORD TestModuleFileName(LPWSTR buffer, DWORD size) {
  return GetModuleFileNameW(self, buffer, size);
}

QX_DLLEXPORT int TestModuleAnswer() { return 42; }
