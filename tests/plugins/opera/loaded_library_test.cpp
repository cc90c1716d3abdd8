// The built library loaded through the host's loader, as the real host loads
// it: the registrator creates the Opera plug-in, which is initialised with
// the host's root, recognises a Presto process and activates its hook there,
// and answers its two icons from the module's own bitmaps.
#include "host/loader/plugin_library.h"
#include "opera_fixture.h"
#include "qxcom/bstr.h"
#include "qxtest/bitmap_pixels.h"
#include "qxtest/windows_path.h"

namespace qx::host::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LoadedOperaPlugin : public HostTest {
 protected:
  ProcessesService *processes_ = &InstallProcesses(host());
  RecorderService *recorder_ = &InstallRecorder(host());
};

// The icon is a 16x16 bitmap (loaded in the screen's format); the caller's,
// deleted after it was looked at.
void ExpectTypeIcon(HBITMAP icon) {
  BITMAP bitmap{};
  ASSERT_NE(0, GetObjectW(icon, sizeof bitmap, &bitmap));
  EXPECT_EQ(16, bitmap.bmWidth);
  EXPECT_EQ(16, bitmap.bmHeight);
  DeleteObject(icon);
}

TEST_F(LoadedOperaPlugin, IsCreatedInitialisedActivatesThePrestoHookAndAnswersItsIcons) {
  ProcessObject &presto = processes_->AddProcess({"presto", {{OLESTR("opera.dll"), OLESTR("C:\\Opera")}}});
  ProcessObject &other =
      processes_->AddProcess({"notepad", {{OLESTR("notepad.exe"), OLESTR("C:\\Windows")}}});
  {
    PluginLibrary library(host());
    ASSERT_EQ(S_OK, library.Load(qxtest::WindowsPathOf(QX_PRODUCT_DIR)));
    const PluginEntry &entry = library.Plugins().at(2);
    ASSERT_TRUE(entry.plugin);
    EXPECT_EQ(kOperaKey, entry.key);
    EXPECT_EQ(S_OK, entry.initialized);
    EXPECT_EQ(1u, recorder_->ComponentCount()) << "the analyzer is on for Chrome and Opera alike";

    EXPECT_THAT(library.Activate(ProcessesService::AsProcess(presto), Activation::Reattach), ElementsAre(2));
    EXPECT_THAT(library.Activate(ProcessesService::AsProcess(other), Activation::Attach), IsEmpty());
    EXPECT_THAT(presto.Loader()->CallTexts(),
                ElementsAre("LoadHookModule(\"{C9657614-62FE-4DDD-AD5F-6AB17BD0FB96}\", \"qxOperaHook.dll\", "
                            "empty)"));

    // Each call hands out a new bitmap the caller owns: the first deleted,
    // the second still lives.
    const qx::com::Bstr prestoName(OLESTR("PrestoOperaIcon"));
    HBITMAP typeIcon = nullptr, prestoIcon = nullptr, secondType = nullptr, secondPresto = nullptr;
    for (HBITMAP *type : {&typeIcon, &secondType})
      ASSERT_EQ(S_OK, entry.plugin.Query<IqxOpenApplicationTypeDescription>()->GetTypeIcon(type));
    for (HBITMAP *presto : {&prestoIcon, &secondPresto}) {
      ASSERT_EQ(S_OK, entry.plugin.Query<IqxOpenApplicationTypeDescription2>()->GetTypeIconByName(
                          prestoName.Get(), presto));
    }
    EXPECT_NE(typeIcon, prestoIcon);
    EXPECT_NE(typeIcon, secondType);
    EXPECT_NE(prestoIcon, secondPresto);

    // Each icon shows the picture of its own bitmap of the module, and no
    // two of them, Chrome's among them, are alike.
    HBITMAP chromeIcon = nullptr;
    ASSERT_EQ(S_OK, library.Plugins().at(1).plugin.Query<IqxOpenApplicationTypeDescription>()->GetTypeIcon(
                        &chromeIcon));
    const HMODULE module = GetModuleHandleW(OLESTR("qxOpenAppsWeb.pls"));
    ASSERT_NE(nullptr, module);
    const struct {
      const char *what;
      HBITMAP icon;
      WORD resource;
    } icons[] = {{"Chrome", chromeIcon, 401}, {"Presto", prestoIcon, 402}, {"Opera", typeIcon, 403}};
    std::vector<std::vector<DWORD>> pictures;
    for (const auto &icon : icons) {
      pictures.push_back(qxtest::PixelsOf(icon.icon));
      EXPECT_EQ(16u * 16u, pictures.back().size()) << icon.what;
      const HBITMAP resource = LoadBitmapW(module, MAKEINTRESOURCEW(icon.resource));
      EXPECT_EQ(qxtest::PixelsOf(resource), pictures.back()) << icon.what;
      DeleteObject(resource);
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[0], pictures[2]);
    EXPECT_NE(pictures[1], pictures[2]);
    DeleteObject(chromeIcon);
    ExpectTypeIcon(typeIcon);
    ExpectTypeIcon(prestoIcon);
    ExpectTypeIcon(secondType);
    ExpectTypeIcon(secondPresto);

    host().ReleaseLibraryObjects();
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
