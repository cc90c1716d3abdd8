// The library's attach and detach run in this program, on a module loaded
// from a product folder, so that the type library registry they fill is the
// one this program sees.
#include <gtest/gtest.h>

#include <filesystem>

#include "entry/open_apps_module.h"
#include "entry/services/type_library_registry.h"
#include "qxcom/com_ptr.h"
#include "qxcontrolbase.h"
#include "qxregistrator.h"
#include "qxtest/environment.h"
#include "qxtest/product_folder.h"

namespace {

using qxOpenApps::CqxOpenAppsModule;
using qxOpenApps::TypeLibraryRegistry;
using qxtest::W;

bool Described(REFGUID iid) {
  qx::com::ComPtr<ITypeInfo> info;
  return SUCCEEDED(TypeLibraryRegistry::Instance().FindTypeInfo(iid, info.ReleaseAndGetAddressOf()));
}

TEST(ModuleAttach, AFailedLoadEndsTheLoadsAndTheDetachReleasesWhatWasLoaded) {
  const qxtest::WString variable = W("Quorvix10_Product_Path");
  qxtest::EnvironmentGuard guard{{variable, W("PATH")}};
  // Without this library's own file, the second of the four loads fails.
  qxtest::ProductFolder product(qxtest::FreshTemporaryRoot(), "Host", "Extensions/qxOpenAppsWeb.pls");
  qxtest::WriteVariable(variable.c_str(), qxtest::WindowsPathOf(product.Folder()));
  // A module of the same folder, which loads and does nothing, stands for
  // this library: its file name is the one the attach starts from.
  HMODULE sibling =
      LoadLibraryW(qxtest::WindowsPathOf(product.Folder() / "Extensions" / "qxOpenAppsWeb2.pls").c_str());
  ASSERT_NE(nullptr, sibling) << GetLastError();

  CqxOpenAppsModule &library = CqxOpenAppsModule::Instance();
  EXPECT_FALSE(library.DllMain(sibling, DLL_PROCESS_ATTACH, nullptr, {}));
  EXPECT_TRUE(Described(__uuidof(IqxCtrlBase))) << "the first, from Quorvix.exe, is held until the detach";
  EXPECT_FALSE(Described(__uuidof(IrzExtensionRegistrator))) << "the fourth is not tried";

  EXPECT_TRUE(library.DllMain(sibling, DLL_PROCESS_DETACH, nullptr, {}));
  EXPECT_FALSE(Described(__uuidof(IqxCtrlBase))) << "the detach releases what the attach loaded";
  EXPECT_TRUE(FreeLibrary(sibling));
}

}  // namespace
