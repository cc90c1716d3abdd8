// A process is Safari when one of its modules is its browser program
// Safari.exe or its web-content program WebKit2WebProcess.exe, compared
// whole and without regard to case; the module list comes from the service
// the host service cache holds.
#include "safari_fixture.h"

namespace qx::host::testing {
namespace {

using qx::com::WString;

TEST_F(SafariPluginTest, RecognisesTheBrowserAndTheWebContentProcess) {
  Initialize();
  const struct {
    const char *what;
    std::vector<WString> modules;
    bool safari;
  } cases[] = {
      {"the web-content process in lower case", {OLESTR("ntdll.dll"), OLESTR("webkit2webprocess.exe")}, true},
      {"WebKit.dll alone", {OLESTR("WebKit.dll")}, false},
      {"both programs", {OLESTR("safari.exe"), OLESTR("WebKit2WebProcess.exe")}, true},
      {"the browser, then its library", {OLESTR("SAFARI.EXE"), OLESTR("WebKit.dll")}, true},
      {"a full path", {OLESTR("C:\\Safari\\Safari.exe")}, false},
      {"a longer name", {OLESTR("WebKit2WebProcess.exe.bak")}, false},
      {"no modules", {}, false},
  };
  auto activator = As<IqxOpenApplicationActivator2>();
  for (const auto &c : cases) {
    std::vector<ModuleFile> modules;
    for (const WString &name : c.modules) modules.push_back({name, OLESTR("C:\\Safari")});
    ProcessObject &process = AddProcess(modules);
    VARIANT_BOOL result = 7;
    EXPECT_EQ(S_OK, activator->IsOpenApplication(ProcessesService::AsProcess(process), &result)) << c.what;
    EXPECT_EQ(c.safari ? VARIANT_TRUE : VARIANT_FALSE, result) << c.what;
    result = 7;
    EXPECT_EQ(S_OK, activator->IsOpenApplicationByModules(nullptr, process.Modules().Query<IUnknown>().Get(),
                                                          &result))
        << c.what;
    EXPECT_EQ(c.safari ? VARIANT_TRUE : VARIANT_FALSE, result) << c.what;
  }
}

TEST_F(SafariPluginTest, EveryModuleIsReadAlsoAfterAMatch) {
  ProcessObject &process = AddProcess({{OLESTR("Safari.exe"), OLESTR("C:\\Safari")},
                                       {OLESTR("WebKit2WebProcess.exe"), OLESTR("C:\\Safari")},
                                       {OLESTR("ntdll.dll"), OLESTR("C:\\Windows")}});
  host().Calls().Clear();
  VARIANT_BOOL result = VARIANT_FALSE;
  EXPECT_EQ(S_OK, As<IqxOpenApplicationActivator2>()->IsOpenApplicationByModules(
                      nullptr, process.Modules().Query<IUnknown>().Get(), &result));
  EXPECT_EQ(VARIANT_TRUE, result);
  std::vector<std::string> read;
  for (const RecordedCall &call : host().Calls().CallsTo("ModuleList"))
    if (call.slot == 4) read.push_back(call.arguments);
  EXPECT_EQ((std::vector<std::string>{"0", "1", "2"}), read);
}

TEST_F(SafariPluginTest, TheModuleServiceIsTheCachedOne) {
  auto activator = As<IqxOpenApplicationActivator2>();
  ProcessObject &safari = AddProcess({{OLESTR("Safari.exe"), OLESTR("C:\\Safari")}});
  IUnknown *process = ProcessesService::AsProcess(safari);
  VARIANT_BOOL result = VARIANT_TRUE;
  EXPECT_EQ(S_OK, activator->IsOpenApplication(process, &result)) << "no cache before Initialize";
  EXPECT_EQ(VARIANT_FALSE, result);

  Initialize();
  EXPECT_EQ(S_OK, activator->IsOpenApplication(process, &result));
  EXPECT_EQ(VARIANT_TRUE, result);
  // Gone from the host, the service is still held until the cache is cleared.
  host().RemoveService(__uuidof(IqxProcesses));
  EXPECT_EQ(S_OK, activator->IsOpenApplication(process, &result));
  EXPECT_EQ(VARIANT_TRUE, result);
  EXPECT_EQ(S_OK, plugin_->ReleaseServices());
  EXPECT_EQ(S_OK, activator->IsOpenApplication(process, &result));
  EXPECT_EQ(VARIANT_FALSE, result);
  EXPECT_EQ(E_POINTER, activator->IsOpenApplication(process, nullptr));
}

}  // namespace
}  // namespace qx::host::testing
