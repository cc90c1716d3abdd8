// The built library loaded through the host's loader, as the real host loads
// it: the registrator creates the Safari plug-in, which recognises a Safari
// process, activates its hook there and keeps one type icon, a bitmap
// resource of the module, until it is released.
#include "host/loader/plugin_library.h"
#include "qxtest/windows_path.h"
#include "safari_fixture.h"

namespace qx::host::testing {
namespace {

using ::testing::ElementsAre;

class LoadedSafariPlugin : public HostTest {
 protected:
  ProcessesService *processes_ = &InstallProcesses(host());
  RecorderService *recorder_ = &InstallRecorder(host());  // for the Chrome plug-in beside it
};

TEST_F(LoadedSafariPlugin, ActivatesTheHookAndKeepsItsIconUntilReleased) {
  ProcessObject &safari = processes_->AddProcess(
      {"safari",
       {{OLESTR("Safari.exe"), OLESTR("C:\\Safari")}, {OLESTR("WebKit.dll"), OLESTR("C:\\Safari")}}});
  HBITMAP icon = nullptr;
  {
    PluginLibrary library(host());
    ASSERT_EQ(S_OK, library.Load(qxtest::WindowsPathOf(QX_PRODUCT_DIR)));
    const PluginEntry &entry = library.Plugins().at(3);
    ASSERT_TRUE(entry.plugin);
    EXPECT_EQ(kSafariKey, entry.key);
    EXPECT_EQ(S_OK, entry.initialized);
    EXPECT_THAT(library.Activate(ProcessesService::AsProcess(safari), Activation::Attach), ElementsAre(3));
    EXPECT_THAT(
        safari.Loader()->CallTexts(),
        ElementsAre(
            "LoadHookModule(\"{31B0A848-ACBE-4675-94E4-D6DE052D1C09}\", \"qxSafariHook.dll\", empty)"));

    auto description = entry.plugin.Query<IqxOpenApplicationTypeDescription>();
    ASSERT_EQ(S_OK, description->GetTypeIcon(&icon));
    HBITMAP again = nullptr;
    ASSERT_EQ(S_OK, description->GetTypeIcon(&again));
    EXPECT_EQ(icon, again);
    BITMAP bitmap{};
    ASSERT_NE(0, GetObjectW(icon, sizeof bitmap, &bitmap));
    EXPECT_EQ(16, bitmap.bmWidth);
    EXPECT_EQ(16, bitmap.bmHeight);
    description.Reset();

    const UnloadReport report = library.Unload();
    EXPECT_TRUE(report.freed);
  }
  // The plug-in deleted its bitmap when it went.
  BITMAP gone{};
  EXPECT_EQ(0, GetObjectW(icon, sizeof gone, &gone));
}

}  // namespace
}  // namespace qx::host::testing
