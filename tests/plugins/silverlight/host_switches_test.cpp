// The Silverlight switches of the host's command line, and what patcher off
// means for the application-side module.
#include "plugins/silverlight/host_switches.h"

#include "silverlight_fixture.h"

namespace qx::host::testing {
namespace {

using qxOpenApps::silverlight::ReadHostSwitches;

// A program name in quotes is one argument although it contains a space, and a switch in quotes is
// recognised without them. A longer word, another leading sign or text before the slash makes it a
// different argument, and the first argument is skipped even when it looks like a switch.
TEST(HostSwitches, AreWholeArgumentsAfterTheProgramNameInAnyCase) {
  const struct {
    const OLECHAR *commandLine;
    bool hitTestA, hitTestB, patcherOff;
  } cases[] = {
      {OLESTR("Quorvix.exe"), false, false, false},
      {OLESTR("Quorvix.exe /AGPATCHEROFF"), false, false, true},
      {OLESTR("Quorvix.exe /agpatcheroff /AgCorrectHitTest_OFP"), true, false, true},
      {OLESTR("\"C:\\Quorvix Host\\Quorvix.exe\" /agcorrecthittest_cpa /run"), false, true, false},
      {OLESTR("Quorvix.exe \"/agcorrecthittest_ofp\" /agcorrecthittest_cpa"), true, true, false},
      // Not a whole argument, or the program name itself.
      {OLESTR("Quorvix.exe /agpatcheroff2 -agpatcheroff x/agpatcheroff"), false, false, false},
      {OLESTR("/agpatcheroff"), false, false, false},
  };
  // All three flags are checked for every line, so a switch that also turned on another one would
  // be noticed.
  for (const auto &c : cases) {
    const auto read = ReadHostSwitches(c.commandLine);
    EXPECT_EQ(c.hitTestA, read.hitTestA) << qx::com::ToUtf8(c.commandLine);
    EXPECT_EQ(c.hitTestB, read.hitTestB) << qx::com::ToUtf8(c.commandLine);
    EXPECT_EQ(c.patcherOff, read.patcherOff) << qx::com::ToUtf8(c.commandLine);
  }
}

// The process is one that is verified after a normal Initialize. Here that call is left out on
// purpose, and the verifier must refuse.
TEST_F(SilverlightPluginTest, BeforeInitializeThePatcherCountsAsOff) {
  ProcessObject &browser = processes_->AddProcess(InternetExplorerProcess());
  EXPECT_EQ(VARIANT_FALSE,
            As<IqxAppSideModuleVerifier>()->VerifyProcess(ProcessesService::AsProcess(browser)));
}

#ifndef _WIN32
// A process's command line is its own on Windows; only the substitute lets a
// test set it.
class PatcherOffTest : public SilverlightPluginTest {
 protected:
  // The command line belongs to the whole test process, so it is cleared here; otherwise the
  // switches would carry over into later tests.
  void TearDown() override {
    SilverlightPluginTest::TearDown();
    qx::platform::SetCommandLine(nullptr);
  }
};

TEST_F(PatcherOffTest, InCapitalsTheModuleIsNeverRegisteredAndNoProcessIsVerified) {
  // The command line has to be set before Initialize, which decides whether the module is
  // registered.
  qx::platform::SetCommandLine(OLESTR("Quorvix.exe /AGPATCHEROFF"));
  Initialize();
  EXPECT_EQ(0u, appSide_->RegistrationCount());
  ProcessObject &browser = processes_->AddProcess(InternetExplorerProcess());
  EXPECT_EQ(VARIANT_FALSE,
            As<IqxAppSideModuleVerifier>()->VerifyProcess(ProcessesService::AsProcess(browser)));
}

// Only one of the two hit test switches is given, so one option must turn true and the other stay
// false. This shows that they are not mixed up.
TEST_F(PatcherOffTest, TheHitTestSwitchesBecomeTheHookOptions) {
  qx::platform::SetCommandLine(OLESTR("Quorvix.exe /AgCorrectHitTest_cpa"));
  Initialize();
  EXPECT_EQ(1u, appSide_->RegistrationCount());
  ProcessObject &browser = processes_->AddProcess(InternetExplorerProcess());
  EXPECT_EQ(S_OK, As<IqxOpenApplicationDependentActivator>()->Activate(nullptr,
                                                                       ProcessesService::AsProcess(browser)));
  const auto calls = browser.Loader()->CallTexts();
  // Guards the indexes below. Call 0 is the load request and call 1 the tree option, so the hit
  // test options are calls 2 and 3.
  ASSERT_EQ(4u, calls.size());
  EXPECT_EQ("SetHookOption(\"{2CCDB3F0-3E9F-479E-A00A-010218F8048E}\", false)", calls[2]);
  EXPECT_EQ("SetHookOption(\"{244EA3B4-8F0F-46D8-BBDD-77EBAF5FFD40}\", true)", calls[3]);
}
#endif

}  // namespace
}  // namespace qx::host::testing
