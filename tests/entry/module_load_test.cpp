// The built library loaded exactly as the host loads it: LoadLibraryW from
// the Extensions folder of a product folder, then GetPluginRegistrator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "qxcom/bstr.h"
#include "qxcom/com_ptr.h"
#include "qxregistrator.h"
#include "qxtest/environment.h"
#include "qxtest/module_export.h"
#include "qxtest/product_folder.h"
#include "qxtest/wine.h"
#include "registrator_expectations.h"

namespace {

using qxtest::ProductFolder;
using qxtest::W;

const qxtest::WString kVariable = W("Quorvix10_Product_Path");

#ifndef _WIN32
// The lock count export is looked up in builds for systems other than Windows, so the checks that
// use it are compiled there alone.
typedef long (*QxModuleLockCountFunction)();
#endif

class ModuleLoadTest : public ::testing::Test {
 protected:
  // Saved before SetUp deletes the product path and restored after the test. PATH is included
  // because loading the library puts the product folder in front of it.
  qxtest::EnvironmentGuard guard_{{kVariable, W("PATH")}};
  void SetUp() override { qxtest::WriteVariable(kVariable.c_str(), std::nullopt); }
};

TEST_F(ModuleLoadTest, HostGetsTheRegistratorAndItsReleaseFreesTheModule) {
  ProductFolder product(qxtest::FreshTemporaryRoot(), "Host");
  qxtest::WriteVariable(kVariable.c_str(), qxtest::WindowsPathOf(product.Folder()));
  HMODULE module = LoadLibraryW(product.LibraryPath().c_str());
  ASSERT_NE(nullptr, module) << GetLastError();
  auto getRegistrator =
      qxtest::ExportAs<GetPluginRegistratorFunction>(GetProcAddress(module, "GetPluginRegistrator"));
  ASSERT_NE(nullptr, getRegistrator);
  {
    // The registrator's code lives in the module, so this scope makes sure that its last reference
    // is gone before FreeLibrary.
    qx::com::ComPtr<IrzExtensionRegistrator> registrator;
    ASSERT_EQ(S_OK, getRegistrator(registrator.ReleaseAndGetAddressOf()));
    qxtest::ExpectLibraryRegistrator(registrator.Get());
    qxtest::ExpectIndexesChecked(registrator.Get());
    EXPECT_EQ(E_POINTER, getRegistrator(nullptr));
#ifndef _WIN32
    auto lockCount = qxtest::ExportAs<QxModuleLockCountFunction>(GetProcAddress(module, "QxModuleLockCount"));
    ASSERT_NE(nullptr, lockCount);
    // The registrator is the one object alive here. Neither the checks before nor the refused null
    // call may leave a lock behind.
    EXPECT_EQ(1, lockCount());
    registrator.Reset();
    EXPECT_EQ(0, lockCount());
#endif
  }
  EXPECT_TRUE(FreeLibrary(module));
}

// The parameter is the relative path of the one file left out of the product folder.
class MissingTypeLibrary : public ModuleLoadTest, public ::testing::WithParamInterface<const char *> {};

// The reason of a refused load, as the library leaves it in the thread's
// error information.
qxtest::WString RefusalReason() {
  qx::com::ComPtr<IErrorInfo> error;
  // GetErrorInfo hands over the thread's error object and clears it, so a reason can be read once
  // per failed load. With no error object it returns S_FALSE, which is why the result is compared
  // with S_OK.
  if (GetErrorInfo(0, error.ReleaseAndGetAddressOf()) != S_OK || !error) return {};
  qx::com::Bstr description;
  if (FAILED(error->GetDescription(description.Out()))) return {};
  return description.Str();
}

qxtest::WString FileNameOf(const char *file) {
  const std::string name = std::filesystem::path(file).filename().string();
  // Widens byte by byte, which is right for ASCII names such as those of the product files.
  return qxtest::WString(name.begin(), name.end());
}

TEST_P(MissingTypeLibrary, MakesTheLoadFailNamingTheFile) {
  ProductFolder product(qxtest::FreshTemporaryRoot(), "Host", GetParam());
  qxtest::WriteVariable(kVariable.c_str(), qxtest::WindowsPathOf(product.Folder()));
  (void)SetErrorInfo(0, nullptr);
  HMODULE module = LoadLibraryW(product.LibraryPath().c_str());
  EXPECT_EQ(nullptr, module);
  // When the library itself is the file left out, the loader finds nothing to run, so there is a
  // different error code and no reason to read.
  if (FileNameOf(GetParam()) == W("qxOpenAppsWeb.pls")) {
    EXPECT_EQ(static_cast<DWORD>(ERROR_MOD_NOT_FOUND), GetLastError()) << "no library, no attach";
    return;
  }
  // This is the code the loader reports when a library's DllMain returns FALSE.
  EXPECT_EQ(static_cast<DWORD>(ERROR_DLL_INIT_FAILED), GetLastError());
  const qxtest::WString reason = RefusalReason();
  // The start and end of the message are checked without the folder between them, since that
  // differs from file to file.
  EXPECT_EQ(0u, reason.find(W("The type library in \""))) << qxtest::Narrow(qx::com::Bstr(reason));
  EXPECT_TRUE(reason.ends_with(FileNameOf(GetParam()) + W("\" cannot be loaded: the file is missing")))
      << qxtest::Narrow(qx::com::Bstr(reason));
  if (module) FreeLibrary(module);
}

// Test names may hold only letters, digits and underscores, so "Extensions/qxOpenAppsWeb2.pls"
// becomes "Extensions_qxOpenAppsWeb2_pls".
INSTANTIATE_TEST_SUITE_P(EachFile, MissingTypeLibrary, ::testing::ValuesIn(ProductFolder::kFiles),
                         [](const auto &info) {
                           std::string name;
                           for (const char *c = info.param; *c; ++c) name += isalnum(*c) ? *c : '_';
                           return name;
                         });

// Accepts null, because the table leaves "how" or "product" null where a case does not use it.
bool Is(const char *text, std::string_view expected) { return text && text == expected; }

// The account of a refused load names the file that failed and says why, as
// far as the file system and the loader's answer tell.
TEST_F(ModuleLoadTest, ARefusalSaysWhichTypeLibraryFailedAndWhy) {
  namespace fs = std::filesystem;
  // The file is removed in each case and then replaced as asked. "missing" matches no branch, so
  // the removal is all that happens.
  const auto damage = [](const fs::path &file, const char *how) {
    fs::remove(file);
    if (Is(how, "folder")) {
      fs::create_directory(file);
    } else if (Is(how, "text")) {
      std::ofstream(file) << "no type library";
    } else if (Is(how, "cut")) {
      // The first 256 bytes come from a real type library, so the file begins correctly and then
      // breaks off, unlike the "text" case, which is wrong from its first byte.
      std::ifstream whole(fs::path(QX_PRODUCT_DIR) / "Extensions/qxOpenAppServices.tlb", std::ios::binary);
      std::vector<char> bytes(256);
      whole.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
  };
  const struct {
    const char *what;
    const char *file;       // of the product folder, damaged as said
    const char *how;        // "missing", "folder", "text" or "cut"
    const char *product;    // the product folder named, when not the copy's own
    const char *reason;     // what the account says after the file's name
    bool underWine = true;  // Wine's loader takes a type library cut short for a whole one
  } cases[] = {
      {"a missing file", "Extensions/qxOpenAppServices.tlb", "missing", nullptr, "the file is missing"},
      {"a folder in the file's place", "Extensions/qxOpenAppsWeb2.pls", "folder", nullptr,
       "it is a folder, not a file"},
      {"a text file", "Extensions/qxOpenAppServices.tlb", "text", nullptr,
       "the file holds no type library, or may not be read ("},
      {"a type library cut short", "Extensions/qxOpenAppServices.tlb", "cut", nullptr,
       "the type library in the file is damaged (", false},
      {"a product folder that does not exist", nullptr, nullptr, "Missing", "its folder is missing"},
      {"a path too long for the system", nullptr, nullptr, "Long", "its path is longer than MAX_PATH allows"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Skipped under Wine, where the shortened file would load and no refusal would follow.
    if (!c.underWine && qxtest::RunningUnderWine()) continue;
    ProductFolder product(qxtest::FreshTemporaryRoot(), "Host");
    if (c.file) damage(product.Folder() / c.file, c.how);
    qxtest::WString folder = qxtest::WindowsPathOf(product.Folder());
    if (Is(c.product, "Missing")) folder += W("\\Missing");
    // As long as the variable may be, so that the file's path is longer.
    if (Is(c.product, "Long")) folder += W("\\") + qxtest::WString(MAX_PATH - 2 - folder.size(), 'x');
    // MAX_PATH is 260. For "Long", a folder of 40 characters gets a backslash and 218 times "x",
    // which makes 259, the longest value accepted. Adding "\Quorvix.exe" then takes the file's
    // path over the limit.
    qxtest::WriteVariable(kVariable.c_str(), folder);
    (void)SetErrorInfo(0, nullptr);

    HMODULE module = LoadLibraryW(product.LibraryPath().c_str());
    EXPECT_EQ(nullptr, module);
    const qxtest::WString ownFolder = product.LibraryPath().substr(0, product.LibraryPath().rfind('\\'));
    // Files under Extensions are expected beside the loaded library, whatever the variable says.
    // Quorvix.exe is expected in the folder the variable names, and it is the file reported when
    // the folder itself is the problem.
    const qxtest::WString failed = c.file && std::string(c.file).starts_with("Extensions/")
                                       ? ownFolder + W("\\") + FileNameOf(c.file)
                                       : folder + W("\\Quorvix.exe");
    const qxtest::WString expected =
        W("The type library in \"") + failed + W("\" cannot be loaded: ") + W(c.reason);
    const qxtest::WString reason = RefusalReason();
    // Only the beginning is compared. Some reasons in the table stop at an open parenthesis, and
    // what follows it depends on the system.
    EXPECT_EQ(expected, reason.substr(0, expected.size())) << qxtest::Narrow(qx::com::Bstr(reason));
    if (module) FreeLibrary(module);
  }
}

// The host's type library comes from the folder the variable names, not from
// the library's own installation.
TEST_F(ModuleLoadTest, TheHostTypeLibraryComesFromTheFolderTheVariableNames) {
  const auto root = qxtest::FreshTemporaryRoot();
  // The library is loaded from a folder without Quorvix.exe while the variable names a complete
  // one, so success proves that the variable's folder was used.
  ProductFolder installed(root, "Installed", "Quorvix.exe");
  ProductFolder named(root, "Named");
  qxtest::WriteVariable(kVariable.c_str(), qxtest::WindowsPathOf(named.Folder()));
  HMODULE module = LoadLibraryW(installed.LibraryPath().c_str());
  EXPECT_NE(nullptr, module) << "the variable's folder has Quorvix.exe";
  if (module) FreeLibrary(module);

  // The reverse arrangement: the library's own folder is complete and the variable names one
  // without Quorvix.exe. The load must fail rather than fall back.
  ProductFolder bare(root, "Bare", "Quorvix.exe");
  ProductFolder complete(root, "Complete");
  qxtest::WriteVariable(kVariable.c_str(), qxtest::WindowsPathOf(bare.Folder()));
  module = LoadLibraryW(complete.LibraryPath().c_str());
  EXPECT_EQ(nullptr, module) << "the library's own parent is not searched";
  if (module) FreeLibrary(module);
}

TEST_F(ModuleLoadTest, AnUnusableProductFolderIsTheRefusalReason) {
  ProductFolder product(qxtest::FreshTemporaryRoot(), "Host");
  // 300 characters exceed the 259 that fit. A value that is set but unusable refuses the load,
  // even though the library's own folder is complete and would do if the variable were absent.
  qxtest::WriteVariable(kVariable.c_str(), qxtest::WString(300, 'x'));
  (void)SetErrorInfo(0, nullptr);
  HMODULE module = LoadLibraryW(product.LibraryPath().c_str());
  EXPECT_EQ(nullptr, module);
  EXPECT_EQ(
      W("The product folder is not known: the environment variable Quorvix10_Product_Path is not set, or "
        "its value does not fit a path of 259 characters."),
      RefusalReason());
  if (module) FreeLibrary(module);
}

TEST_F(ModuleLoadTest, WithoutTheVariableTheProductFolderComesFromTheLibrarysOwnPlace) {
  ProductFolder product(qxtest::FreshTemporaryRoot(), "Host/Bin");
  HMODULE module = LoadLibraryW(product.LibraryPath().c_str());
  ASSERT_NE(nullptr, module) << GetLastError();
  // The module is freed before the checks, which shows that the changes to the environment outlive
  // it.
  EXPECT_TRUE(FreeLibrary(module));
  qxtest::WString expected = qxtest::WindowsPathOf(product.Folder());
  // The library stores the folder in lower case, so the expected path is lowered before the
  // comparison.
  CharLowerBuffW(expected.data(), static_cast<DWORD>(expected.size()));
  EXPECT_EQ(expected, qxtest::ReadVariable(kVariable.c_str()));
  // Position 0 means that the folder is the first PATH entry. The semicolon in the search text
  // rules out a longer folder name that merely starts the same way.
  EXPECT_EQ(0u, qxtest::ReadVariable(W("PATH").c_str()).value_or(W("")).find(expected + W(";")));
}

#ifndef _WIN32
// Drive letters other than Z: exist only where a test maps them.
TEST_F(ModuleLoadTest, LibraryUnderAMappedDriveFindsItsProductFolderThere) {
  const auto root = qxtest::FreshTemporaryRoot();
  ProductFolder product(root, "Apps/Host/Bin");
  // Drive C: now stands for the temporary root, so C:\Apps\Host\Bin is the product folder just
  // created.
  qx::platform::MapDrive(u'C', root.string());
  HMODULE module = LoadLibraryW(u"C:\\Apps\\Host\\Bin\\Extensions\\qxOpenAppsWeb.pls");
  ASSERT_NE(nullptr, module) << GetLastError();
  WCHAR name[MAX_PATH] = {};
  EXPECT_LT(0u, GetModuleFileNameW(module, name, MAX_PATH));
  // The module must report the drive path it was loaded by, since its product folder is derived
  // from its own place.
  EXPECT_EQ(W("C:\\Apps\\Host\\Bin\\Extensions\\qxOpenAppsWeb.pls"), qxtest::WString(name));
  EXPECT_TRUE(FreeLibrary(module));
  qx::platform::MapDrive(u'C', "");
  EXPECT_EQ(W("c:\\apps\\host\\bin"), qxtest::ReadVariable(kVariable.c_str()));
  EXPECT_EQ(0u, qxtest::ReadVariable(W("PATH").c_str()).value_or(W("")).find(W("c:\\apps\\host\\bin;")));
}
#endif

}  // namespace
