// A copy of the built product folder in a temporary place, with files left
// out or moved on demand, for tests that load the library as a host does.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "qxtest/windows_path.h"

namespace qxtest {

class ProductFolder {
 public:
  static constexpr const char *kFiles[] = {"Quorvix.exe", "Extensions/qxOpenAppsWeb.pls",
                                           "Extensions/qxOpenAppsWeb2.pls",
                                           "Extensions/qxOpenAppServices.tlb"};

  // Copies the built product under <root>/<folder>, leaving out one file if asked.
  ProductFolder(const std::filesystem::path &root, const std::string &folder, const char *leftOut = nullptr)
      : root_(root), folder_(root / folder) {
    for (const char *file : kFiles) {
      if (leftOut && std::string(file) == leftOut) continue;
      std::filesystem::create_directories((folder_ / file).parent_path());
      std::filesystem::copy_file(std::filesystem::path(QX_PRODUCT_DIR) / file, folder_ / file);
    }
  }
  ~ProductFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  const std::filesystem::path &Folder() const { return folder_; }
  qx::com::WString LibraryPath() const { return WindowsPathOf(folder_ / "Extensions" / "qxOpenAppsWeb.pls"); }

 private:
  std::filesystem::path root_;
  std::filesystem::path folder_;
};

// An empty folder of its own for the running test: tests run in parallel, and
// the same test of another build tree may run beside it.
inline std::filesystem::path FreshTemporaryRoot() {
  const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("qx-") + test->test_suite_name() + "-" + test->name() + "-" +
                     std::to_string(GetCurrentProcessId());
  for (char &c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
  auto root = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  return root;
}

}  // namespace qxtest
