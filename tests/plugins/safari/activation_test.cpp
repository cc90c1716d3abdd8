// Activation: the web-testing options, read from the root the host service
// cache keeps, reach the process's hook loader before the request to load
// qxSafariHook.dll, and the load's result is activation's result; ActivateEx
// only loads; a process without a loader is left alone with S_OK.
#include "safari_fixture.h"

namespace qx::host::testing {
namespace {

using qx::com::Variant;
using ::testing::AnyOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Field;

const GUID kRecognitionOption = ParseGuid("{ABE9C069-5D2D-4FBA-B1B0-FF96C0F0B1F6}").value();
const GUID kNameOption = ParseGuid("{95E3327A-7433-4A00-9257-6E9A4B4F1795}").value();
const GUID kBooleanOption = ParseGuid("{BC2725AB-C90D-4761-BEB2-ABACE30FE554}").value();
const GUID kListOption = ParseGuid("{33C0A94E-7F58-493C-BCCC-91685352F9B4}").value();
const GUID kPatternOption = ParseGuid("{DB42CEAB-BFC4-40DB-9F48-9197D35FB5E2}").value();

const std::string kLoad =
    "LoadHookModule(\"{31B0A848-ACBE-4675-94E4-D6DE052D1C09}\", \"qxSafariHook.dll\", empty)";
const std::string kLoadEx =
    "LoadHookModule(\"{C9657614-62FE-4DDD-AD5F-6AB17BD0FB96}\", \"qxSafariHook.dll\", empty)";
const std::vector<std::string> kAllOptionsThenTheLoad = {
    "SetHookOption(\"{66F235D3-108D-4961-A923-03333575E40E}\", 2)",
    "SetHookOption(\"{864E3A4C-B68F-4D37-84A9-3DA543AE07D4}\", true)",
    "SetHookOption(\"{BC2725AB-C90D-4761-BEB2-ABACE30FE554}\", false)",
    "SetHookOption(\"{33C0A94E-7F58-493C-BCCC-91685352F9B4}\", \"a\nb\")",
    "SetHookOption(\"{DB42CEAB-BFC4-40DB-9F48-9197D35FB5E2}\", \"regexp:a.*\tb\")",
    kLoad};

class SafariActivationTest : public SafariPluginTest {
 protected:
  void SetUp() override {
    SafariPluginTest::SetUp();
    host().Options().Set(kRecognitionOption, Variant::Text(OLESTR("hybrid")));
    host().Options().Set(kNameOption, Variant::Text(OLESTR("NAME")));
    host().Options().Set(kBooleanOption, Variant::Bool(false));
    host().Options().SetTable(
        kListOption,
        {{Variant::Text(OLESTR("a"))}, {Variant::Text(OLESTR(""))}, {Variant::Text(OLESTR("b"))}});
    host().Options().SetTable(
        kPatternOption,
        {{Variant::Text(OLESTR("name")), Variant(), Variant::Bool(false), Variant::Bool(true), Variant(),
          Variant::Text(OLESTR("RegExp")), Variant::Text(OLESTR("a.*")), Variant::Text(OLESTR("b"))}});
  }
  ProcessObject &Safari(bool hookLoader = true) {
    return AddProcess({{OLESTR("Safari.exe"), OLESTR("C:\\Safari")}}, hookLoader);
  }
  ComPtr<IqxOpenApplicationActivator2> Activator() { return As<IqxOpenApplicationActivator2>(); }
};

TEST_F(SafariActivationTest, ARejectedLoadIsTheResultAfterEveryReadableOptionWasForwarded) {
  Initialize();
  ProcessObject &process = Safari();
  EXPECT_EQ(S_OK, Activator()->Activate(ProcessesService::AsProcess(process)));
  EXPECT_EQ(process.Loader()->CallTexts(), kAllOptionsThenTheLoad);

  ProcessObject &refusing = Safari();
  refusing.Loader()->AnswerLoads(E_ACCESSDENIED);
  host().Options().Remove(kNameOption);
  std::vector<std::string> expected = kAllOptionsThenTheLoad;
  expected.erase(expected.begin() + 1);
  EXPECT_EQ(E_ACCESSDENIED, Activator()->Activate(ProcessesService::AsProcess(refusing)));
  EXPECT_EQ(refusing.Loader()->CallTexts(), expected);
}

TEST_F(SafariActivationTest, TheOptionsComeFromTheRootTheCacheKeeps) {
  // Before Initialize there is no cache: no option can be read, the load
  // still goes.
  ProcessObject &early = Safari();
  EXPECT_EQ(S_OK, Activator()->Activate(ProcessesService::AsProcess(early)));
  EXPECT_THAT(early.Loader()->CallTexts(), ElementsAre(kLoad));

  Initialize();
  ProcessObject &later = Safari();
  EXPECT_EQ(S_OK, Activator()->Activate(ProcessesService::AsProcess(later)));
  EXPECT_EQ(later.Loader()->CallTexts(), kAllOptionsThenTheLoad);
}

TEST_F(SafariActivationTest, ActivateExOnlyLoadsAndAnswersTheLoadsResult) {
  Initialize();
  ProcessObject &process = Safari();
  process.Loader()->AnswerLoads(E_FAIL);
  EXPECT_EQ(E_FAIL, Activator()->ActivateEx(ProcessesService::AsProcess(process)));
  EXPECT_THAT(process.Loader()->CallTexts(), ElementsAre(kLoadEx));
}

TEST_F(SafariActivationTest, WithoutALoaderActivationSucceedsAndCallsNothing) {
  Initialize();
  ProcessObject &unhooked = Safari(false);
  host().Calls().Clear();
  EXPECT_EQ(S_OK, Activator()->ActivateEx(ProcessesService::AsProcess(unhooked)));
  EXPECT_EQ(S_OK, Activator()->Activate(ProcessesService::AsProcess(unhooked)));
  EXPECT_EQ(S_OK, Activator()->Activate(nullptr));
  // Only the process was asked for its loader: no option was read.
  EXPECT_THAT(host().Calls().Calls(),
              Each(Field(&RecordedCall::service, AnyOf("Process", "ExtensionContainer"))));
}

}  // namespace
}  // namespace qx::host::testing
