// What the module and resource tests share: the test modules' paths in
// Windows form and the record of their notifications.
#pragma once
#include <windows.h>

#include <string>

#include "environment_value.h"
#include "kernel/paths.h"

namespace kernel_test {

inline std::u16string TestModulePath() { return qx::platform::ToWindowsPath(QX_TEST_MODULE); }
inline std::u16string PlainModulePath() { return qx::platform::ToWindowsPath(QX_PLAIN_MODULE); }

// An export as the function it is (through void *, which any function
// pointer converts to without a warning).
template <typename Function>
Function ExportAs(FARPROC proc) {
  return reinterpret_cast<Function>(reinterpret_cast<void *>(proc));
}

// The test module's notifications so far ("attach;detach;"), then forgotten.
inline std::u16string TakeModuleEvents() {
  std::u16string events = EnvironmentValue(u"QX_TEST_MODULE_EVENTS");
  SetEnvironmentVariableW(u"QX_TEST_MODULE_EVENTS", nullptr);
  return events;
}

}  // namespace kernel_test
