// The built library loaded exactly as the host loads it: LoadLibraryW from
// the Extensions folder of a product folder, then GetPluginRegistrator.
#include <gtest/gtest.h>

#include "entry/get_plugin_registrator.h"
#include "qxtest/environment.h"
#include "qxtest/module_export.h"
#include "qxtest/product_folder.h"
#include "registrator_expectations.h"

namespace {

using qxtest::ProductFolder;
using qxtest::W;

const qxtest::WString kVariable = W("Quorvix10_Product_Path");

#ifndef _WIN32
typedef long (*QxModuleLockCountFunction)();
#endif

class ModuleLoadTest : public ::testing::Test {
 protected:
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
    qx::com::ComPtr<IrzExtensionRegistrator> registrator;
    ASSERT_EQ(S_OK, getRegistrator(registrator.ReleaseAndGetAddressOf()));
    qxtest::ExpectLibraryRegistrator(registrator.Get());
    qxtest::ExpectIndexesChecked(registrator.Get());
    EXPECT_EQ(E_POINTER, getRegistrator(nullptr));
#ifndef _WIN32
    auto lockCount = qxtest::ExportAs<QxModuleLockCountFunction>(GetProcAddress(module, "QxModuleLockCount"));
    ASSERT_NE(nullptr, lockCount);
    EXPECT_EQ(1, lockCount());
    registrator.Reset();
    EXPECT_EQ(0, lockCount());
#endif
  }
  EXPECT_TRUE(FreeLibrary(module));
}

class MissingTypeLibrary : public ModuleLoadTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(MissingTypeLibrary, MakesTheLoadFail) {
  ProductFolder product(qxtest::FreshTemporaryRoot(), "Host", GetParam());
  qxtest::WriteVariable(kVariable.c_str(), qxtest::WindowsPathOf(product.Folder()));
  HMODULE module = LoadLibraryW(product.LibraryPath().c_str());
  EXPECT_EQ(nullptr, module);
  if (module) FreeLibrary(module);
}

INSTANTIATE_TEST_SUITE_P(EachFile, MissingTypeLibrary, ::testing::ValuesIn(ProductFolder::kFiles),
                         [](const auto &info) {
                           std::string name;
                           for (const char *c = info.param; *c; ++c) name += isalnum(*c) ? *c : '_';
                           return name;
                         });

TEST_F(ModuleLoadTest, WithoutTheVariableTheProductFolderComesFromTheLibrarysOwnPlace) {
  ProductFolder product(qxtest::FreshTemporaryRoot(), "Host/Bin");
  HMODULE module = LoadLibraryW(product.LibraryPath().c_str());
  ASSERT_NE(nullptr, module) << GetLastError();
  EXPECT_TRUE(FreeLibrary(module));
  qxtest::WString expected = qxtest::WindowsPathOf(product.Folder());
  CharLowerBuffW(expected.data(), static_cast<DWORD>(expected.size()));
  EXPECT_EQ(expected, qxtest::ReadVariable(kVariable.c_str()));
  EXPECT_EQ(0u, qxtest::ReadVariable(W("PATH").c_str()).value_or(W("")).find(expected + W(";")));
}

#ifndef _WIN32
// Drive letters other than Z: exist only where a test maps them.
TEST_F(ModuleLoadTest, LibraryUnderAMappedDriveFindsItsProductFolderThere) {
  const auto root = qxtest::FreshTemporaryRoot();
  ProductFolder product(root, "Apps/Host/Bin");
  qx::platform::MapDrive(u'C', root.string());
  HMODULE module = LoadLibraryW(u"C:\\Apps\\Host\\Bin\\Extensions\\qxOpenAppsWeb.pls");
  ASSERT_NE(nullptr, module) << GetLastError();
  WCHAR name[MAX_PATH] = {};
  EXPECT_LT(0u, GetModuleFileNameW(module, name, MAX_PATH));
  EXPECT_EQ(W("C:\\Apps\\Host\\Bin\\Extensions\\qxOpenAppsWeb.pls"), qxtest::WString(name));
  EXPECT_TRUE(FreeLibrary(module));
  qx::platform::MapDrive(u'C', "");
  EXPECT_EQ(W("c:\\apps\\host\\bin"), qxtest::ReadVariable(kVariable.c_str()));
  EXPECT_EQ(0u, qxtest::ReadVariable(W("PATH").c_str()).value_or(W("")).find(W("c:\\apps\\host\\bin;")));
}
#endif

}  // namespace
