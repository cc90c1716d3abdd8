// A module for the loader tests. It writes each notification it receives to
// the process environment, which outlives it, and fails its attach when the
// environment asks it to.
#include <windows.h>

#include <string>

namespace {

HMODULE self;

void Record(const char16_t *event) {
  char16_t buffer[256] = {};
  GetEnvironmentVariableW(u"QX_TEST_MODULE_EVENTS", buffer, 256);
  const std::u16string events = std::u16string(buffer) + event + u";";
  SetEnvironmentVariableW(u"QX_TEST_MODULE_EVENTS", events.c_str());
}

bool AttachShallFail() {
  char16_t buffer[16] = {};
  return GetEnvironmentVariableW(u"QX_TEST_MODULE_ATTACH", buffer, 16) != 0 &&
         std::u16string(buffer) == u"fail";
}

}  // namespace

QX_DLLEXPORT BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      self = instance;
      Record(u"attach");
      return AttachShallFail() ? FALSE : TRUE;
    case DLL_PROCESS_DETACH:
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
