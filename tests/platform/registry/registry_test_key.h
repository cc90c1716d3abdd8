// A key of its own for each test, below HKEY_CURRENT_USER\Software, so that
// no test meets what another one wrote: not one of the same run, nor of an
// earlier run in the same registry (a Wine prefix kept between runs), nor the
// same test running beside it.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "qxcom/wstring.h"

namespace qxtest {

inline qx::com::WString RegistryTestPath() {
  const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
  qx::com::WString path = OLESTR("Software\\QxRegistryTests\\");
  static const std::string run = std::to_string(std::random_device{}()) + "_" + std::to_string(GetCurrentProcessId());
  for (char c : std::string(info->test_suite_name()) + "_" + info->name() + "_" + run)
    path.push_back(static_cast<OLECHAR>(c));
  return path;
}

// The test's key, new, with every right, closed at the end.
class RegistryTestKey {
 public:
  RegistryTestKey() : path_(RegistryTestPath()) {
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key_, nullptr),
              ERROR_SUCCESS);
  }
  ~RegistryTestKey() { RegCloseKey(key_); }
  RegistryTestKey(const RegistryTestKey &) = delete;
  RegistryTestKey &operator=(const RegistryTestKey &) = delete;

  HKEY Get() const { return key_; }
  const qx::com::WString &Path() const { return path_; }

 private:
  qx::com::WString path_;
  HKEY key_ = nullptr;
};

}  // namespace qxtest
