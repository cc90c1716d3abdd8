// What the module and resource tests share: the test modules' paths in
// Windows form and the record of their notifications.
#pragma once
#include <windows.h>

#include <string>

#include "qxcom/wstring.h"
#include "qxtest/environment.h"
#include "qxtest/module_export.h"
#include "qxtest/windows_path.h"

namespace kernel_test {

inline qx::com::WString TestModulePath() { return qxtest::WindowsPathOf(QX_TEST_MODULE); }
inline qx::com::WString PlainModulePath() { return qxtest::WindowsPathOf(QX_PLAIN_MODULE); }

// The test module's notifications so far ("attach;detach;"), then forgotten.
inline qx::com::WString TakeModuleEvents() {
  qx::com::WString events = qxtest::EnvironmentValue(OLESTR("QX_TEST_MODULE_EVENTS"));
  SetEnvironmentVariableW(OLESTR("QX_TEST_MODULE_EVENTS"), nullptr);
  return events;
}

}  // namespace kernel_test
