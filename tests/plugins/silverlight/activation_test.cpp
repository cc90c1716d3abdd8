// Dependent activation: the load request of qxAgHook.dll comes first, then
// the three hook options; ActivateEx only loads; a process without a loader
// is left alone. The application-side module is wanted only where
// iexplore.exe runs.
#include "silverlight_fixture.h"

namespace qx::host::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The expected texts have the form in which the process's loader records its calls. Activate and
// ActivateEx load the same file but under different GUIDs, which is how the tests tell the two
// requests apart.
const std::string kLoad =
    "LoadHookModule(\"{31B0A848-ACBE-4675-94E4-D6DE052D1C09}\", \"qxAgHook.dll\", empty)";
const std::string kLoadEx =
    "LoadHookModule(\"{C9657614-62FE-4DDD-AD5F-6AB17BD0FB96}\", \"qxAgHook.dll\", empty)";
// Left open after the comma: each case appends its own ending, such as "true)", to complete the
// call text.
const std::string kSetTree = "SetHookOption(\"{2CD62A79-D569-43EA-A292-5B1D8A9C7684}\", ";
const std::string kSetHitTestA = "SetHookOption(\"{2CCDB3F0-3E9F-479E-A00A-010218F8048E}\", false)";
const std::string kSetHitTestB = "SetHookOption(\"{244EA3B4-8F0F-46D8-BBDD-77EBAF5FFD40}\", false)";

class SilverlightActivationTest : public SilverlightPluginTest {
 protected:
  void SetUp() override {
    SilverlightPluginTest::SetUp();
    Initialize();
  }
  // Every call adds a new process, so the returned list holds the calls of this one activation and
  // nothing from earlier cases in a loop.
  std::vector<std::string> Activate(bool extended = false) {
    ProcessObject &process = processes_->AddProcess(InternetExplorerProcess());
    auto activator = As<IqxOpenApplicationDependentActivator>();
    IUnknown *object = ProcessesService::AsProcess(process);
    EXPECT_EQ(S_OK, extended ? activator->ActivateEx(host().Root(), object)
                             : activator->Activate(host().Root(), object));
    return process.Loader()->CallTexts();
  }
};

TEST_F(SilverlightActivationTest, TheLoadRequestPrecedesTheThreeOptions) {
  // The option need not be stored as a Boolean: the integer 1 counts as true. A text that cannot
  // be read as a Boolean and a missing option both give false, so the option is sent in every
  // case.
  const struct {
    std::optional<qx::com::Variant> setting;
    std::string passed;
  } cases[] = {
      {qx::com::Variant::Bool(true), "true)"},
      {qx::com::Variant::Bool(false), "false)"},
      {qx::com::Variant::Int(1), "true)"},
      {qx::com::Variant::Text(OLESTR("not a Boolean")), "false)"},
      {std::nullopt, "false)"},
  };
  for (const auto &c : cases) {
    // The options live as long as the host, so the missing case has to remove the value the case
    // before it left behind.
    if (c.setting) {
      host().Options().Set(kExtendedTree, *c.setting);
    } else {
      host().Options().Remove(kExtendedTree);
    }
    EXPECT_THAT(Activate(), ElementsAre(kLoad, kSetTree + c.passed, kSetHitTestA, kSetHitTestB)) << c.passed;
  }
}

TEST_F(SilverlightActivationTest, ActivateExOnlyLoadsUnderItsOwnLoaderGuid) {
  // The option is switched on to show that ActivateEx does not pass it on even then: one load call
  // is all that is recorded.
  host().Options().Set(kExtendedTree, qx::com::Variant::Bool(true));
  EXPECT_THAT(Activate(true), ElementsAre(kLoadEx));
}

TEST_F(SilverlightActivationTest, AProcessWithoutALoaderIsLeftAlone) {
  ProcessSetup setup = InternetExplorerProcess();
  // With no loader there is nowhere to record calls, so the test can check only the results. Both
  // methods answer S_OK, also with a null root, and Activate does so for a null process too.
  setup.hasHookLoader = false;
  ProcessObject &unhooked = processes_->AddProcess(setup);
  auto activator = As<IqxOpenApplicationDependentActivator>();
  EXPECT_EQ(S_OK, activator->Activate(nullptr, ProcessesService::AsProcess(unhooked)));
  EXPECT_EQ(S_OK, activator->ActivateEx(nullptr, ProcessesService::AsProcess(unhooked)));
  EXPECT_EQ(S_OK, activator->Activate(nullptr, nullptr));
}

// Index 0 is the only valid one. Index 1 equals the count and is refused with E_INVALIDARG.
TEST_F(SilverlightActivationTest, DependsOnTheInternetExplorerPlugin) {
  auto activator = As<IqxOpenApplicationDependentActivator>();
  LONG count = 0;
  EXPECT_EQ(S_OK, activator->GetDependencyCount(&count));
  EXPECT_EQ(1, count);
  GUID dependency{};
  EXPECT_EQ(S_OK, activator->GetDependency(0, &dependency));
  EXPECT_EQ(ParseGuid("{716200DB-CE5E-4E45-A405-B22EA6BBDDA8}").value(), dependency);
  EXPECT_EQ(E_INVALIDARG, activator->GetDependency(1, &dependency));
}

// The file name must match as a whole but in any case, and may stand anywhere in the module list:
// IEXPLORE.EXE is found in second place, while iexplore.exe.bak is not accepted for its beginning.
TEST_F(SilverlightActivationTest, TheModuleIsWantedOnlyInInternetExplorer) {
  const struct {
    const char *what;
    std::vector<ModuleFile> modules;
    bool verified;
  } cases[] = {
      {"Internet Explorer", InternetExplorerProcess().modules, true},
      {"in capitals",
       {{OLESTR("kernel32.dll"), OLESTR("C:\\Windows")}, {OLESTR("IEXPLORE.EXE"), OLESTR("C:\\IE")}},
       true},
      {"Chrome",
       {{OLESTR("chrome.exe"), OLESTR("C:\\Chrome")}, {OLESTR("chrome.dll"), OLESTR("C:\\Chrome")}},
       false},
      {"a longer name", {{OLESTR("iexplore.exe.bak"), OLESTR("C:\\IE")}}, false},
      {"no modules", {}, false},
  };
  auto verifier = As<IqxAppSideModuleVerifier>();
  for (const auto &c : cases) {
    ProcessObject &process = processes_->AddProcess({c.what, c.modules});
    const VARIANT_BOOL expected = c.verified ? VARIANT_TRUE : VARIANT_FALSE;
    EXPECT_EQ(expected, verifier->VerifyProcess(ProcessesService::AsProcess(process))) << c.what;
    // The host asks through the verifier it was given.
    EXPECT_EQ(c.verified ? 1u : 0u, appSide_->ModulesWantedIn(ProcessesService::AsProcess(process)).size())
        << c.what;
  }
  // A process the module service does not know, and no service at all.
  EXPECT_EQ(VARIANT_FALSE, verifier->VerifyProcess(nullptr));
  // This process would be verified while the service is there, so the answer FALSE below comes
  // from the missing service and not from the process.
  ProcessObject &browser = processes_->AddProcess(InternetExplorerProcess());
  // Without this reference, removing the service could destroy it, and with it the browser process
  // that the following lines still use.
  const ComPtr<ProcessesService> kept(processes_);  // the root lets go of it
  host().RemoveService(__uuidof(IqxProcesses));
  EXPECT_EQ(VARIANT_FALSE, verifier->VerifyProcess(ProcessesService::AsProcess(browser)));
  // Asking the verifier must not load anything: the process's loader has recorded no call.
  EXPECT_THAT(browser.Loader()->CallTexts(), IsEmpty());
}

}  // namespace
}  // namespace qx::host::testing
