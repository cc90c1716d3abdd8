// The host program run on copies of the build tree's product folder, whole
// and damaged: every failure ends with one message that says which file
// failed and why, after the lines printed before it, and a non-zero status.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "program_run.h"
#include "qxtest/wine.h"
#include "system_text.h"

namespace qx::host::testing {
namespace {

namespace fs = std::filesystem;

// The build tree's product folder copied for one test, removed after it;
// named for the build tree too, as builds beside this one run at once.
class ProductCopy {
 public:
  explicit ProductCopy(const std::string &name)
      : folder_(fs::path(::testing::TempDir()) /
                ("qxhost-" + name + "-" + std::to_string(std::hash<std::string>{}(QX_PRODUCT_DIR)))) {
    Remove();
    fs::copy(BuildTreePath(QX_PRODUCT_DIR), folder_,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  ~ProductCopy() { Remove(); }

  const fs::path &Folder() const { return folder_; }
  fs::path Program() const { return folder_ / "Quorvix.exe"; }
  fs::path Extension(const char *file) const { return folder_ / "Extensions" / file; }

 private:
  // Wine removes no folder deeper than MAX_PATH: what stays is copied over.
  void Remove() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path folder_;
};

// What the host prints for a Windows error number: the code as an HRESULT
// and the system's text of it.
std::string CodeText(DWORD error) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(HRESULT_FROM_WIN32(error)));
  const qx::com::WString text = SystemText(error);
  const std::string narrow(text.begin(), text.end());  // the system's texts are ASCII
  return narrow.empty() ? code : std::string(code) + ": " + narrow;
}

// The folder named in the first line, which must come first.
std::string PrintedFolder(const std::string &output) {
  const std::string label = "product folder: ";
  if (output.rfind(label, 0) != 0) return {};
  return output.substr(label.size(), output.find('\n') - label.size());
}

TEST(HostProgram, LoadsEveryPlugInFromAWholeCopy) {
  const ProductCopy product("whole");
  const ProgramRun run = RunProgram(product.Program(), {product.Folder().string()});
  EXPECT_EQ(0, run.status) << run.output;
  EXPECT_NE(std::string::npos, run.output.find("plug-ins: 4\n")) << run.output;
}

TEST(HostProgram, ARefusedLoadSaysWhichFileFailedAndWhy) {
  enum class Damage { kRemoved, kText, kFolder };
  const struct {
    const char *what;
    const char *file;
    Damage damage;
    DWORD error;
    const char *reason;  // the library's account of the file, when the refusal is the library's
  } cases[] = {
      {"the library missing", "qxOpenAppsWeb.pls", Damage::kRemoved, ERROR_MOD_NOT_FOUND, nullptr},
      {"a type library file missing", "qxOpenAppServices.tlb", Damage::kRemoved, ERROR_DLL_INIT_FAILED,
       "the file is missing"},
      {"a file that is no type library in its place", "qxOpenAppServices.tlb", Damage::kText,
       ERROR_DLL_INIT_FAILED, "the file holds no type library, or may not be read"},
      {"a folder in a type library's place", "qxOpenAppsWeb2.pls", Damage::kFolder, ERROR_DLL_INIT_FAILED,
       "it is a folder, not a file"},
  };
  for (const auto &c : cases) {
    const ProductCopy product("damaged");
    fs::remove(product.Extension(c.file));
    if (c.damage == Damage::kText) std::ofstream(product.Extension(c.file)) << "no type library";
    if (c.damage == Damage::kFolder) fs::create_directory(product.Extension(c.file));
    const ProgramRun run = RunProgram(product.Program(), {product.Folder().string()});
    EXPECT_EQ(1, run.status) << c.what;

    const std::string folder = PrintedFolder(run.output);
    ASSERT_FALSE(folder.empty()) << c.what << ": the folder's line first\n" << run.output;
    const std::string refused = "qxhost: cannot load " + folder + "\\Extensions\\qxOpenAppsWeb.pls: ";
    const std::string failure = run.output.substr(run.output.find('\n') + 1);
    if (c.reason) {
      // The library's account names the file that failed and says why,
      // before the code and its text.
      const std::string code = " (" + CodeText(c.error) + ")\n";
      EXPECT_EQ(0u, failure.rfind(refused, 0)) << c.what << "\n" << run.output;
      EXPECT_NE(std::string::npos,
                failure.find(std::string(c.file) + "\" cannot be loaded: " + c.reason, refused.size()))
          << c.what << "\n"
          << run.output;
      ASSERT_GE(failure.size(), code.size()) << c.what;
      EXPECT_EQ(code, failure.substr(failure.size() - code.size())) << c.what;
    } else {
      EXPECT_EQ(refused + CodeText(c.error) + "\n", failure) << c.what;
    }
  }
}

TEST(HostProgram, PrintsTheAccountALibraryGivesOfItsRefusal) {
  const ProgramRun run = RunProgram(BuildTreePath(QX_PRODUCT_DIR) / "Quorvix.exe",
                                    {BuildTreePath(QX_REFUSING_PRODUCT).string()});
  EXPECT_EQ(1, run.status) << run.output;
  const std::string folder = PrintedFolder(run.output);
  ASSERT_FALSE(folder.empty()) << run.output;
  EXPECT_EQ(
      "qxhost: cannot load " + folder +
          "\\Extensions\\qxOpenAppsWeb.pls: cannot read Z:\\nowhere\\needed.tlb: the file is missing (" +
          CodeText(ERROR_DLL_INIT_FAILED) + ")\n",
      run.output.substr(run.output.find('\n') + 1));
}

TEST(HostProgram, EveryFailureEndsWithAMessageAndAStatus) {
  const ProductCopy product("arguments");
  const struct {
    const char *what;
    std::vector<std::string> arguments;
    int status;
    std::string output;
  } cases[] = {
      {"an empty folder name", {""}, 1, "qxhost: the product folder named is empty\n"},
      {"two arguments", {"a", "b"}, 2, "usage: qxhost [plugins] [product folder]\n"},
  };
  for (const auto &c : cases) {
    const ProgramRun run = RunProgram(product.Program(), c.arguments);
    EXPECT_EQ(c.status, run.status) << c.what;
    EXPECT_EQ(c.output, run.output) << c.what;
  }
}

TEST(HostProgram, AProgramPathLongerThanMaxPathFailsWithAMessage) {
  const ProductCopy product("long");
  // A name of its own each run: Wine leaves a folder this deep behind.
  fs::path deep = product.Folder() / ("run" + std::to_string(std::random_device{}()));
  while (deep.string().size() <= MAX_PATH) deep /= std::string(40, 'd');
  fs::create_directories(deep);
  fs::copy_file(product.Program(), deep / "Quorvix.exe");
  const ProgramRun run = RunProgram(deep / "Quorvix.exe", {});
  if (run.startError != 0) {
    // Wine starts no program from a path this long, so its host never runs
    // from one; as the path's length goes, it finds no file or refuses the
    // name.
    EXPECT_TRUE(qxtest::RunningUnderWine()) << "cannot start the program: error " << run.startError;
    EXPECT_TRUE(run.startError == ERROR_FILE_NOT_FOUND || run.startError == ERROR_INVALID_NAME)
        << run.startError;
    return;
  }
  EXPECT_EQ(1, run.status) << run.output;
  EXPECT_EQ(
      "qxhost: the program's path is longer than MAX_PATH allows (259 characters), so its product folder is "
      "unknown; name the folder as the argument or in the Quorvix10_Product_Path variable\n",
      run.output);
}

}  // namespace
}  // namespace qx::host::testing
