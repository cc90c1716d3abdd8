/*
 * Gives a test its own product folder under the temporary directory and points the process at it
 * through an environment variable and, on request, a registry value. The constructor saves the
 * variable's earlier value; the destructor restores it, deletes the registry value and removes the
 * folder. Both settings are shared beyond the object, so two product folders must not be alive at
 * once. Separate helpers write input files and strip layout from XML for text comparison.
 */
#include "silverlight_fixture.h"

#include <winreg.h>

#include <atomic>
#include <fstream>

#include "plugins/silverlight/tools_folder.h"
#include "qxtest/windows_path.h"

namespace qx::host::testing {
namespace {

constexpr const OLECHAR *kProductVariable = OLESTR("Quorvix10_Product_Path");

std::optional<qx::com::WString> ReadVariable(const OLECHAR *name) {
  OLECHAR buffer[1024] = {};
  const DWORD length = GetEnvironmentVariableW(name, buffer, 1024);
  // Zero means unset or empty; 1024 or more is the size needed, so values of up to 1023 characters
  // are returned.
  if (length == 0 || length >= 1024) return std::nullopt;
  return qx::com::WString(buffer, length);
}

std::filesystem::path FreshFolder() {
  static std::atomic<int> next{0};
  const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("qxag_" + std::to_string(GetCurrentProcessId()) + "_" +
                                  std::to_string(next++) + "_" + (test ? test->name() : "test"));
  // A folder left by an earlier process with the same id would otherwise leak files into this
  // test.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "Extensions");
  std::filesystem::create_directories(folder / "Open Apps" / "Silverlight");
  return folder;
}

}  // namespace

ProductFolder::ProductFolder() : root_(FreshFolder()), previousVariable_(ReadVariable(kProductVariable)) {
  SetEnvironmentVariableW(kProductVariable, WindowsPath().c_str());
  SetRegistryValue(std::nullopt);
}

ProductFolder::~ProductFolder() {
  SetRegistryValue(std::nullopt);
  // A null value removes the variable.
  SetEnvironmentVariableW(kProductVariable, previousVariable_ ? previousVariable_->c_str() : nullptr);
  std::error_code ignored;
  // The error_code overload does not throw when a file cannot be removed, which matters in a
  // destructor.
  std::filesystem::remove_all(root_, ignored);
}

qx::com::WString ProductFolder::WindowsPath() const { return qxtest::WindowsPathOf(root_); }

void ProductFolder::SetRegistryValue(std::optional<qx::com::WString> value) {
  HKEY key = nullptr;
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_LOCAL_MACHINE, qxOpenApps::silverlight::kSetupKey, 0, nullptr,
                                           0, KEY_SET_VALUE, nullptr, &key, nullptr));
  if (value) {
    // The byte count includes the terminating null: three characters take 8 bytes.
    EXPECT_EQ(ERROR_SUCCESS, RegSetValueExW(key, qxOpenApps::silverlight::kProductPathValue, 0, REG_SZ,
                                            reinterpret_cast<const BYTE *>(value->c_str()),
                                            static_cast<DWORD>((value->size() + 1) * sizeof(OLECHAR))));
  } else {
    (void)RegDeleteValueW(key, qxOpenApps::silverlight::kProductPathValue);
  }
  RegCloseKey(key);
}

void WriteTextFile(const std::filesystem::path &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  ASSERT_TRUE(out.good()) << path;
}

}  // namespace qx::host::testing

namespace qx::host::testing {

qx::com::WString WithoutLayout(const qx::com::WString &xml) {
  const auto isSpace = [](OLECHAR c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  qx::com::WString laidOut;
  for (size_t i = 0; i < xml.size(); ++i) {
    if (isSpace(xml[i]) && !laidOut.empty() && laidOut.back() == '>') {
      size_t end = i;
      while (end < xml.size() && isSpace(xml[end])) ++end;
      // Text keeps its leading space, as in "<a> x</a>", while a run before a tag or the end is
      // dropped.
      if (end == xml.size() || xml[end] == '<') {
        // The loop's ++i then lands on end.
        i = end - 1;
        continue;
      }
    }
    laidOut += xml[i];
  }
  return laidOut;
}

}  // namespace qx::host::testing
