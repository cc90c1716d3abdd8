// The built library loaded through the host's loader, as the real host loads
// it: the registrator creates the Chrome plug-in, which is initialised with
// the host's root, recognises a Chrome process and activates its hook there.
#include "chrome_fixture.h"
#include "host/loader/plugin_library.h"
#include "qxtest/windows_path.h"

namespace qx::host::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;


// Both services are installed by member initialisers, so they are in the host before a test body
// loads the library. That needs host() to work as soon as the base class is constructed.
class LoadedChromePlugin : public HostTest {
 protected:
  ProcessesService *processes_ = &InstallProcesses(host());
  RecorderService *recorder_ = &InstallRecorder(host());
};

TEST_F(LoadedChromePlugin, IsCreatedInitialisedAndActivatesTheHookInAChromeProcess) {
  host().Options().Set(ParseGuid("{BC2725AB-C90D-4761-BEB2-ABACE30FE554}").value(),
                       qx::com::Variant::Bool(false));
  ProcessObject &chrome = processes_->AddProcess(
      {"chrome",
       {{OLESTR("kernel32.dll"), OLESTR("C:\\Windows")}, {OLESTR("chrome.exe"), OLESTR("C:\\Chrome")}}});
  ProcessObject &other =
      processes_->AddProcess({"notepad", {{OLESTR("notepad.exe"), OLESTR("C:\\Windows")}}});
  {
    PluginLibrary library(host());
    ASSERT_EQ(S_OK, library.Load(qxtest::WindowsPathOf(QX_PRODUCT_DIR)));
    const PluginEntry &entry = library.Plugins().at(1);
    ASSERT_TRUE(entry.plugin);
    EXPECT_EQ(kChromeKey, entry.key);
    EXPECT_EQ(S_OK, entry.initialized);
    // Its initialisation switched the analyzer on: a recorded link click
    // becomes a statement.
    EXPECT_EQ(1u, recorder_->ComponentCount());
    const GUID mouse = ParseGuid("{B707146F-408D-43B2-B335-09DA5F546AF2}").value();
    const GUID link = ParseGuid("{7A000000-0000-0000-0000-000000000001}").value();
    EventSetup click{mouse, link, {}, {{mouse, std::vector<BYTE>(16, 0)}}, false};
    click.properties[ParseGuid("{4E48F36E-A8B0-4965-9B33-7FE299512619}").value()] = qx::com::Variant::Int(7);
    const RecordingResult recorded = recorder_->Run({click}, {{link, {"Home", MakeTargetObject()}}});
    ASSERT_EQ(1u, recorded.statements.size());
    EXPECT_EQ("Clicks the 'Home' link.", recorded.statements[0].description);

    EXPECT_THAT(library.Activate(ProcessesService::AsProcess(chrome), Activation::Attach), ElementsAre(1));
    EXPECT_THAT(library.Activate(ProcessesService::AsProcess(chrome), Activation::Reattach), ElementsAre(1));
    EXPECT_THAT(library.Activate(ProcessesService::AsProcess(other), Activation::Attach), IsEmpty());
    EXPECT_THAT(
        chrome.Loader()->CallTexts(),
        ElementsAre("SetHookOption(\"{BC2725AB-C90D-4761-BEB2-ABACE30FE554}\", false)", kLoad, kLoadEx));
    EXPECT_THAT(other.Loader()->CallTexts(), IsEmpty());

    // The type icon is bitmap 401 of the module itself, a new one the
    // caller owns on every call: the first deleted, the second still lives.
    HBITMAP icon = nullptr, second = nullptr;
    ASSERT_EQ(S_OK, entry.plugin.Query<IqxOpenApplicationTypeDescription>()->GetTypeIcon(&icon));
    ASSERT_EQ(S_OK, entry.plugin.Query<IqxOpenApplicationTypeDescription>()->GetTypeIcon(&second));
    EXPECT_NE(icon, second);
    BITMAP bitmap{};
    ASSERT_NE(0, GetObjectW(icon, sizeof bitmap, &bitmap));
    EXPECT_EQ(16, bitmap.bmWidth);
    EXPECT_EQ(16, bitmap.bmHeight);
    DeleteObject(icon);
    EXPECT_NE(0, GetObjectW(second, sizeof bitmap, &bitmap));
    DeleteObject(second);

    const UnloadReport report = library.Unload();
    EXPECT_TRUE(report.freed);
#ifndef _WIN32
    EXPECT_EQ(std::optional<long>(0), report.lockCount);
#endif
  }
  EXPECT_EQ(0u, recorder_->ComponentCount());
}

}  // namespace
}  // namespace qx::host::testing
