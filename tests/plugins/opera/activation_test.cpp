// Activation: the first four web-testing options, then Opera's own switch,
// reach the process's hook loader before the request to load the hook
// library of the last recognition; the table of patterns is not forwarded.
// ActivateEx only loads; whatever the loader or the options do, activation
// answers S_OK.
#include "opera_fixture.h"

namespace qx::host::testing {
namespace {

using qx::com::Variant;
using ::testing::ElementsAre;

const GUID kRecognitionOption = ParseGuid("{ABE9C069-5D2D-4FBA-B1B0-FF96C0F0B1F6}").value();
const GUID kNameOption = ParseGuid("{95E3327A-7433-4A00-9257-6E9A4B4F1795}").value();
const GUID kBooleanOption = ParseGuid("{BC2725AB-C90D-4761-BEB2-ABACE30FE554}").value();
const GUID kListOption = ParseGuid("{33C0A94E-7F58-493C-BCCC-91685352F9B4}").value();
const GUID kPatternOption = ParseGuid("{DB42CEAB-BFC4-40DB-9F48-9197D35FB5E2}").value();
const GUID kOperaSwitch = ParseGuid("{0787AA13-4C49-418A-A688-B23BE9F226F4}").value();

const std::string kSetRecognition = "SetHookOption(\"{66F235D3-108D-4961-A923-03333575E40E}\", ";
const std::string kSetName = "SetHookOption(\"{864E3A4C-B68F-4D37-84A9-3DA543AE07D4}\", ";
const std::string kSetBoolean = "SetHookOption(\"{BC2725AB-C90D-4761-BEB2-ABACE30FE554}\", ";
const std::string kSetList = "SetHookOption(\"{33C0A94E-7F58-493C-BCCC-91685352F9B4}\", ";
const std::string kSetSwitch = "SetHookOption(\"{0787AA13-4C49-418A-A688-B23BE9F226F4}\", ";
const std::string kLoadPresto =
    "LoadHookModule(\"{31B0A848-ACBE-4675-94E4-D6DE052D1C09}\", \"qxOperaHook.dll\", empty)";
const std::string kLoadChromium =
    "LoadHookModule(\"{31B0A848-ACBE-4675-94E4-D6DE052D1C09}\", \"qxCrOperaHook.dll\", empty)";
const std::string kLoadExPresto =
    "LoadHookModule(\"{C9657614-62FE-4DDD-AD5F-6AB17BD0FB96}\", \"qxOperaHook.dll\", empty)";

class OperaActivationTest : public OperaPluginTest {
 protected:
  void SetUp() override {
    OperaPluginTest::SetUp();
    Initialize();
    host().Options().Set(kRecognitionOption, Variant::Text(OLESTR("hybrid")));
    host().Options().Set(kNameOption, Variant::Text(OLESTR("Name")));
    host().Options().Set(kBooleanOption, Variant::Bool(false));
    host().Options().SetTable(kListOption, {{Variant::Text(OLESTR("a"))}, {Variant::Text(OLESTR("b"))}});
    host().Options().SetTable(kPatternOption, {{Variant(), Variant(), Variant::Bool(false),
                                                Variant::Bool(true), Variant(), Variant::Text(OLESTR("x")),
                                                Variant::Text(OLESTR("c")), Variant::Text(OLESTR("d"))}});
    host().Options().Set(kOperaSwitch, Variant::Bool(true));
  }
  // The calls the loader of a new process got from one activation, after
  // the plug-in recognised a process of these modules.
  std::vector<std::string> Activate(const OLECHAR *recognisedBy, bool extended = false) {
    ProcessObject &process = AddProcess({{recognisedBy, OLESTR("C:\\Opera")}});
    auto activator = As<IqxOpenApplicationActivator2>();
    IUnknown *object = ProcessesService::AsProcess(process);
    VARIANT_BOOL opera = VARIANT_FALSE;
    EXPECT_EQ(S_OK, activator->IsOpenApplication(object, &opera));
    EXPECT_EQ(VARIANT_TRUE, opera);
    EXPECT_EQ(S_OK, extended ? activator->ActivateEx(object) : activator->Activate(object));
    return process.Loader()->CallTexts();
  }
};

TEST_F(OperaActivationTest, FourOptionsAndTheSwitchInTheirOrderThenTheLoadOfTheRecognisedHook) {
  EXPECT_THAT(Activate(OLESTR("opera.dll")),
              ElementsAre(kSetRecognition + "2)", kSetName + "true)", kSetBoolean + "false)",
                          kSetList + "\"a\nb\")", kSetSwitch + "true)", kLoadPresto));
  host().Options().Set(kOperaSwitch, Variant::Int(0));
  EXPECT_THAT(Activate(OLESTR("opera_crushreporter.exe")),
              ElementsAre(kSetRecognition + "2)", kSetName + "true)", kSetBoolean + "false)",
                          kSetList + "\"a\nb\")", kSetSwitch + "false)", kLoadChromium));
}

TEST_F(OperaActivationTest, AnOptionThatCannotBeReadIsSkippedAndTheRestStillGo) {
  host().Options().Remove(kRecognitionOption);
  host().Options().Remove(kOperaSwitch);
  EXPECT_THAT(Activate(OLESTR("opera.dll")),
              ElementsAre(kSetName + "true)", kSetBoolean + "false)", kSetList + "\"a\nb\")", kLoadPresto));
}

TEST_F(OperaActivationTest, ActivateExOnlyLoadsUnderItsOwnLoaderGuid) {
  EXPECT_THAT(Activate(OLESTR("opera.dll"), true), ElementsAre(kLoadExPresto));
}

TEST_F(OperaActivationTest, WithoutALoaderOrWithARefusingOneActivationStillSucceeds) {
  ProcessObject &unhooked = AddProcess({{OLESTR("opera.dll"), OLESTR("C:\\Opera")}}, false);
  auto activator = As<IqxOpenApplicationActivator2>();
  EXPECT_EQ(S_OK, activator->Activate(ProcessesService::AsProcess(unhooked)));
  EXPECT_EQ(S_OK, activator->ActivateEx(ProcessesService::AsProcess(unhooked)));
  EXPECT_EQ(S_OK, activator->Activate(nullptr));

  ProcessObject &refusing = AddProcess({{OLESTR("opera.dll"), OLESTR("C:\\Opera")}});
  refusing.Loader()->RejectLoads(true);
  EXPECT_EQ(S_OK, activator->Activate(ProcessesService::AsProcess(refusing)));
  EXPECT_EQ(6u, refusing.Loader()->Calls().size());
}

}  // namespace
}  // namespace qx::host::testing
