// The library loaded through the host's loader from the build tree's product
// folder, as the real host loads it, and unloaded with nothing of it alive.
#include <gmock/gmock.h>

#include "host/com/error_info.h"
#include "host/loader/plugin_library.h"
#include "host/loader/product_folder.h"
#include "host/text/guid_text.h"
#include "qxcom/utf8.h"
#include "host_test.h"

namespace qx::host::testing {
namespace {

using qx::com::WString;

using PluginLibraryTest = HostTest;

// The buffer starts at 32767 characters, the longest value Windows allows a variable, so one call
// is enough. GetEnvironmentVariableW returns the length without the terminator, and 0 for an unset
// variable, so the resize cuts the text to its exact length or leaves it empty.
WString ProductPathVariable() {
  WString value(32767, 0);
  value.resize(GetEnvironmentVariableW(kProductPathVariable, value.data(), static_cast<DWORD>(value.size())));
  return value;
}

TEST_F(PluginLibraryTest, LoadsEveryPlugInAndUnloadsWithTheModuleLockAtZero) {
  const WString folder = WindowsPathOf(QX_PRODUCT_DIR);
  PluginLibrary library(host());
  ASSERT_EQ(S_OK, library.Load(folder));
  EXPECT_EQ(folder, ProductPathVariable());
  EXPECT_EQ(folder + OLESTR("\\Extensions\\qxOpenAppsWeb.pls"), library.LibraryPath());
  EXPECT_EQ(WString(OLESTR("Web Open Applications Plug-In Registrator")), library.RegistratorName());

  const struct {
    const OLECHAR *name;
    GUID key;
  } expected[] = {
      {OLESTR("Silverlight Application Support"),
       {0x21B62B88, 0x0691, 0x4376, {0xAA, 0xFD, 0x79, 0xFF, 0x11, 0xDD, 0x56, 0xDF}}},
      {OLESTR("Chrome Support"),
       {0x28DCA61D, 0xBA37, 0x4E2B, {0xAD, 0xB4, 0xA6, 0x43, 0x92, 0x5C, 0xAF, 0xAF}}},
      {OLESTR("Opera Support"),
       {0xED3D2856, 0x04A9, 0x4415, {0xA2, 0xD9, 0x76, 0xCA, 0xA9, 0x81, 0x25, 0xBF}}},
      {OLESTR("Safari Support"),
       {0xABB54B79, 0xCA0C, 0x4358, {0xA1, 0x67, 0x47, 0x36, 0x7F, 0xAE, 0x77, 0x55}}},
  };
  // Asserted, not expected, because the loop indexes Plugins() with the table's indices and would
  // read past the end of a shorter list. Entry i is held against row i, so the order of the
  // plug-ins is checked too.
  ASSERT_EQ(std::size(expected), library.Plugins().size());
  for (size_t i = 0; i < std::size(expected); ++i) {
    const PluginEntry &plugin = library.Plugins()[i];
    EXPECT_EQ(WString(expected[i].name), plugin.name);
    EXPECT_EQ(expected[i].key, plugin.key) << qx::com::ToUtf8(plugin.name);
    EXPECT_FALSE(plugin.description.empty()) << qx::com::ToUtf8(plugin.name);
    // A plug-in whose class the library has is created and initialised with the root.
    EXPECT_TRUE(!plugin.plugin || plugin.initialized == S_OK) << qx::com::ToUtf8(plugin.name);
  }

  // The loop's references into Plugins() have ended by now, which matters because the list is
  // empty after the unload.
  const UnloadReport report = library.Unload();
#ifdef _WIN32
  // The module exports GetPluginRegistrator alone: its lock count is not to be read.
  EXPECT_EQ(std::nullopt, report.lockCount);
#else
  EXPECT_EQ(std::optional<long>(0), report.lockCount) << "objects of the library outlived its plug-ins";
#endif
  EXPECT_TRUE(report.freed);
  EXPECT_TRUE(library.Plugins().empty());
}

TEST_F(PluginLibraryTest, TheInitialisedPlugInsAreThoseWithAClassWhoseInitializeSucceeded) {
  PluginLibrary library(host());
  ASSERT_EQ(S_OK, library.Load(WindowsPathOf(QX_PRODUCT_DIR)));
  // The first list takes the keys from the entries, the second asks each plug-in through GetKey.
  // Comparing them checks the choice and the order, and that each object answers the key it is
  // listed under.
  std::vector<std::string> expected, listed;
  for (const auto &entry : library.Plugins())
    if (entry.plugin && entry.initialized == S_OK) expected.push_back(GuidText(entry.key));
  for (const auto &plugin : library.InitialisedPlugins()) {
    GUID key{};
    plugin->GetKey(&key);
    listed.push_back(GuidText(key));
  }
  EXPECT_EQ(expected, listed);
  // Two empty lists would compare equal; this makes sure that at least one plug-in was
  // initialised.
  EXPECT_THAT(listed, ::testing::Contains("{28DCA61D-BA37-4E2B-ADB4-A643925CAFAF}")) << "Chrome Support";
  library.Unload();
  EXPECT_TRUE(library.InitialisedPlugins().empty());
}

TEST_F(PluginLibraryTest, AProductFolderWithoutTheLibraryLoadsNothing) {
  PluginLibrary library(host());
  EXPECT_TRUE(FAILED(library.Load(WindowsPathOf(::testing::TempDir()))));
  EXPECT_TRUE(library.Plugins().empty());
  // Unload may follow a failed Load; with no module held, it reports nothing freed.
  EXPECT_FALSE(library.Unload().freed);
}

TEST_F(PluginLibraryTest, ARefusedLoadKeepsTheAccountTheLibraryLeft) {
  PluginLibrary library(host());
  EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_DLL_INIT_FAILED), library.Load(WindowsPathOf(QX_REFUSING_PRODUCT)));
  EXPECT_EQ(WString(OLESTR("cannot read Z:\\nowhere\\needed.tlb: the file is missing")),
            library.RefusalAccount());
  // GetErrorInfo hands over the thread's error object and clears it, and answers S_FALSE when
  // there is none. S_FALSE here means that Load took the object itself.
  ComPtr<IErrorInfo> left;
  EXPECT_EQ(S_FALSE, GetErrorInfo(0, left.ReleaseAndGetAddressOf()))
      << "the account is taken, not left behind";
}

TEST_F(PluginLibraryTest, AnErrorObjectFromBeforeTheLoadIsNoAccountOfIt) {
  (void)FailWithErrorInfo(OLESTR("an earlier call failed"));
  PluginLibrary library(host());
  // The module is not found, so no code of the library runs and none can leave an account. Any
  // text in RefusalAccount would be the stale "an earlier call failed".
  EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND), library.Load(WindowsPathOf(::testing::TempDir())));
  EXPECT_EQ(WString(), library.RefusalAccount());
}

}  // namespace
}  // namespace qx::host::testing
