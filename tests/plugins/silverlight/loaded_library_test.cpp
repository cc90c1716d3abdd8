// The built library loaded through the host's loader, as the real host loads
// it: the Silverlight plug-in registers its module with the patterns of the
// installation's Extensions folder, is activated as a dependent plug-in in
// Internet Explorer processes only, and describes its objects.
#include "host/descriptions/object_descriptions.h"
#include "host/loader/plugin_library.h"
#include "qxcom/utf8.h"
#include "qxtest/windows_path.h"
#include "silverlight_fixture.h"

namespace qx::host::testing {
namespace {

using qx::com::WString;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LoadedSilverlightPlugin : public HostTest {
 protected:
  ProductFolder tools_;  // the registry's tools folder; the library's own product folder is the build's
  ProcessesService *processes_ = &InstallProcesses(host());
  AppSideModules *appSide_ = &InstallAppSideModules(host());
  ProjectSettingServices settings_ = InstallProjectSettings(host());
};

TEST_F(LoadedSilverlightPlugin, RegistersItsModuleActivatesInInternetExplorerAndDescribesItsObjects) {
  tools_.SetRegistryValue(tools_.WindowsPath() + OLESTR("\\"));
  WriteTextFile(tools_.ToolsFolder() / "qxAgPatcher.xml", "<Patcher/>");
  host().Options().Set(kExtendedTree, qx::com::Variant::Bool(true));
  ProcessObject &browser = processes_->AddProcess(InternetExplorerProcess());
  ProcessObject &chrome = processes_->AddProcess({"chrome", {{OLESTR("chrome.exe"), OLESTR("C:\\Chrome")}}});
  {
    PluginLibrary library(host());
    ASSERT_EQ(S_OK, library.Load(qxtest::WindowsPathOf(QX_PRODUCT_DIR)));
    const PluginEntry &entry = library.Plugins().at(0);
    ASSERT_TRUE(entry.plugin);
    EXPECT_EQ(kSilverlightKey, entry.key);
    EXPECT_EQ(WString(OLESTR("Silverlight Application Support")), entry.name);
    EXPECT_EQ(S_OK, entry.initialized);

    // No copy of the registration outlives this block: it holds the verifier.
    ComPtr<ModuleValues> moduleValues;
    {
      const auto modules = appSide_->Modules();
      ASSERT_EQ(1u, modules.size());
      moduleValues = modules[0].values;
    }
    const WString tools = tools_.WindowsPath() + OLESTR("\\Open Apps\\Silverlight\\");
    std::vector<std::string> values;
    for (const ModuleValue &value : moduleValues->CommittedValues())
      values.push_back(qx::com::ToUtf8(value.name + OLESTR("=") + WithoutLayout(value.text)));
    EXPECT_THAT(values, ElementsAre("qxAgPatcher=" + qx::com::ToUtf8(tools) + "qxAgPatcher.exe",
                                    "qxAgPatcherConfigFileXml=<Patcher/>",
                                    "qxAgPatcherConfigFileDir=" + qx::com::ToUtf8(tools),
                                    "qxXapPatcherMethod=internal",
                                    "qxAgUriRegExps=\n^https?://[^/]+/.*\\.xap$\n^file:///.*\\.xap$"));
    EXPECT_THAT(appSide_->ModulesWantedIn(ProcessesService::AsProcess(browser)),
                ElementsAre(WString(OLESTR("qxAgHttpHelper.dll"))));
    EXPECT_THAT(appSide_->ModulesWantedIn(ProcessesService::AsProcess(chrome)), IsEmpty());

    // Internet Explorer is the host's own plug-in; Chrome is the library's,
    // on which Silverlight does not depend.
    EXPECT_THAT(library.Activate(ProcessesService::AsProcess(browser), Activation::Attach), ElementsAre(0));
    EXPECT_THAT(library.Activate(ProcessesService::AsProcess(browser), Activation::Reattach), ElementsAre(0));
    EXPECT_THAT(library.Activate(ProcessesService::AsProcess(chrome), Activation::Attach), ElementsAre(1));
    EXPECT_THAT(
        browser.Loader()->CallTexts(),
        ElementsAre("LoadHookModule(\"{31B0A848-ACBE-4675-94E4-D6DE052D1C09}\", \"qxAgHook.dll\", empty)",
                    "SetHookOption(\"{2CD62A79-D569-43EA-A292-5B1D8A9C7684}\", true)",
                    "SetHookOption(\"{2CCDB3F0-3E9F-479E-A00A-010218F8048E}\", false)",
                    "SetHookOption(\"{244EA3B4-8F0F-46D8-BBDD-77EBAF5FFD40}\", false)",
                    "LoadHookModule(\"{C9657614-62FE-4DDD-AD5F-6AB17BD0FB96}\", \"qxAgHook.dll\", empty)"));
    for (const std::string &call : chrome.Loader()->CallTexts())
      EXPECT_EQ(std::string::npos, call.find("qxAgHook"));

    const auto descriptions = ReadObjectDescriptions(
        host().Recorder(), entry.plugin.Get(), ParseGuid("{85B7275D-2E99-4A15-8D21-821BCA3D04A1}").value());
    ASSERT_TRUE(descriptions);
    ASSERT_EQ(2u, descriptions->size());
    EXPECT_EQ(WString(OLESTR("SlApplication")), (*descriptions)[0].name);
    EXPECT_EQ(WString(OLESTR("SlObject")), (*descriptions)[1].name);
    EXPECT_EQ((std::vector<WString>{OLESTR("Name"), OLESTR("Caption"), OLESTR("Index")}),
              (*descriptions)[1].parameters);

    // The type icon is bitmap 202 of the module itself.
    HBITMAP icon = nullptr;
    ASSERT_EQ(S_OK, entry.plugin.Query<IqxOpenApplicationTypeDescription>()->GetTypeIcon(&icon));
    BITMAP bitmap{};
    EXPECT_NE(0, GetObjectW(icon, sizeof bitmap, &bitmap));
    DeleteObject(icon);

    const UnloadReport report = library.Unload();
    EXPECT_TRUE(report.freed);
    EXPECT_TRUE(moduleValues->Released());
    EXPECT_THAT(appSide_->Modules(), IsEmpty());
#ifndef _WIN32
    EXPECT_EQ(std::optional<long>(0), report.lockCount);
#endif
  }
}

}  // namespace
}  // namespace qx::host::testing
