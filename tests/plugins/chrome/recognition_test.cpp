// A process is Chrome when one of its modules is named chrome.exe, compared
// whole and without regard to case.
#include "chrome_fixture.h"

namespace qx::host::testing {
namespace {

using qx::com::WString;

TEST_F(ChromePluginTest, RecognisesChromeByTheWholeModuleName) {
  Initialize();
  const struct {
    const char *what;
    std::vector<WString> modules;
    bool chrome;
  } cases[] = {
      {"in capitals", {OLESTR("ntdll.dll"), OLESTR("CHROME.EXE")}, true},
      {"mixed case", {OLESTR("Chrome.Exe")}, true},
      {"only the child and the library", {OLESTR("chrome_child.dll"), OLESTR("chrome.dll")}, false},
      {"a longer name", {OLESTR("chrome.exe.bak")}, false},
      {"a full path", {OLESTR("C:\\Chrome\\chrome.exe")}, false},
      {"no modules", {}, false},
  };
  auto activator = As<IqxOpenApplicationActivator2>();
  for (const auto &c : cases) {
    std::vector<ModuleFile> modules;
    for (const WString &name : c.modules) modules.push_back({name, OLESTR("C:\\Chrome")});
    ProcessObject &process = AddProcess(modules);
    VARIANT_BOOL result = 7;
    EXPECT_EQ(S_OK, activator->IsOpenApplication(ProcessesService::AsProcess(process), &result)) << c.what;
    EXPECT_EQ(c.chrome ? VARIANT_TRUE : VARIANT_FALSE, result) << c.what;
    // The list handed over directly answers the same; the process is not used.
    result = 7;
    EXPECT_EQ(S_OK, activator->IsOpenApplicationByModules(nullptr, process.Modules().Query<IUnknown>().Get(),
                                                          &result))
        << c.what;
    EXPECT_EQ(c.chrome ? VARIANT_TRUE : VARIANT_FALSE, result) << c.what;
  }
}

TEST_F(ChromePluginTest, WithoutTheModuleServiceOrAListNoProcessIsChrome) {
  Initialize();
  auto activator = As<IqxOpenApplicationActivator2>();
  ProcessObject &chrome = AddProcess({{OLESTR("chrome.exe"), OLESTR("C:\\Chrome")}});
  VARIANT_BOOL result = VARIANT_TRUE;
  // An object the service does not know has no module list.
  EXPECT_EQ(S_OK, activator->IsOpenApplication(host().Root(), &result));
  EXPECT_EQ(VARIANT_FALSE, result);
  host().RemoveService(__uuidof(IqxProcesses));
  result = VARIANT_TRUE;
  EXPECT_EQ(S_OK, activator->IsOpenApplication(ProcessesService::AsProcess(chrome), &result));
  EXPECT_EQ(VARIANT_FALSE, result);
  EXPECT_EQ(E_POINTER, activator->IsOpenApplication(ProcessesService::AsProcess(chrome), nullptr));
}

}  // namespace
}  // namespace qx::host::testing
