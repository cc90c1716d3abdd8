// Activation: the five web-testing options, converted, reach the process's
// hook loader before the request to load qxCrHook.dll; ActivateEx only
// loads; whatever the loader or the options do, activation answers S_OK.
#include "chrome_fixture.h"

namespace qx::host::testing {
namespace {

using qx::com::Variant;
using ::testing::ElementsAre;

// Sets host options, activates the plug-in on a process with a recording hook loader, and compares
// the recorded calls, as text, with the expected list. Activate adds a new process each time, so
// its list holds the calls of one activation only. The options live in the host and last from one
// activation to the next within a test, so loops that change options remove or replace them
// between cases.
const GUID kRecognitionOption = ParseGuid("{ABE9C069-5D2D-4FBA-B1B0-FF96C0F0B1F6}").value();
const GUID kNameOption = ParseGuid("{95E3327A-7433-4A00-9257-6E9A4B4F1795}").value();
const GUID kBooleanOption = ParseGuid("{BC2725AB-C90D-4761-BEB2-ABACE30FE554}").value();
const GUID kListOption = ParseGuid("{33C0A94E-7F58-493C-BCCC-91685352F9B4}").value();
const GUID kPatternOption = ParseGuid("{DB42CEAB-BFC4-40DB-9F48-9197D35FB5E2}").value();

const std::string kSetRecognition = "SetHookOption(\"{66F235D3-108D-4961-A923-03333575E40E}\", ";
const std::string kSetName = "SetHookOption(\"{864E3A4C-B68F-4D37-84A9-3DA543AE07D4}\", ";
const std::string kSetBoolean = "SetHookOption(\"{BC2725AB-C90D-4761-BEB2-ABACE30FE554}\", ";
const std::string kSetList = "SetHookOption(\"{33C0A94E-7F58-493C-BCCC-91685352F9B4}\", ";
const std::string kSetPattern = "SetHookOption(\"{DB42CEAB-BFC4-40DB-9F48-9197D35FB5E2}\", ";

Variant Text(const OLECHAR *text) { return Variant::Text(text); }

// A pattern row: columns 2 and 3 the flags, 5 to 7 kind, pattern, replacement.
std::vector<Variant> PatternRow(bool excluded, bool used, const OLECHAR *kind, const OLECHAR *pattern,
                                const OLECHAR *replacement) {
  // Columns count from 0. Columns 0, 1 and 4 do not show in the expected texts.
  return {Text(OLESTR("name")), Variant(),     Variant::Bool(excluded), Variant::Bool(used), Variant(),
          Text(kind),           Text(pattern), Text(replacement)};
}

// Initializes the plug-in with the host's root before each test. The base fixture remembers this
// and finalizes the plug-in at the end.
class ChromeActivationTest : public ChromePluginTest {
 protected:
  void SetUp() override {
    ChromePluginTest::SetUp();
    Initialize();
  }
  // The calls the loader of a new Chrome process got from one activation.
  std::vector<std::string> Activate(bool extended = false) {
    // A new process per call keeps the calls of earlier activations out of the list returned.
    ProcessObject &process = AddProcess({{OLESTR("chrome.exe"), OLESTR("C:\\Chrome")}});
    auto activator = As<IqxOpenApplicationActivator2>();
    IUnknown *object = ProcessesService::AsProcess(process);
    // The result is checked here, so every test that goes through this helper also requires S_OK.
    EXPECT_EQ(S_OK, extended ? activator->ActivateEx(object) : activator->Activate(object));
    return process.Loader()->CallTexts();
  }
  // Gives each option a value that converts to something recognizable: "Tag" becomes 1, "name"
  // becomes true, and the pattern row becomes "normal:c", a tab and "d".
  void SetAll() {
    host().Options().Set(kRecognitionOption, Text(OLESTR("Tag")));
    host().Options().Set(kNameOption, Text(OLESTR("name")));
    host().Options().Set(kBooleanOption, Variant::Bool(true));
    host().Options().SetTable(kListOption, {{Text(OLESTR("a"))}});
    host().Options().SetTable(kPatternOption,
                              {PatternRow(false, true, OLESTR("x"), OLESTR("c"), OLESTR("d"))});
  }
};

TEST_F(ChromeActivationTest, TheOptionsInTheirOrderThenTheLoad) {
  SetAll();
  // ElementsAre requires exactly these calls in this order, so an extra call or an early load
  // fails the test.
  EXPECT_THAT(Activate(), ElementsAre(kSetRecognition + "1)", kSetName + "true)", kSetBoolean + "true)",
                                      kSetList + "\"a\")", kSetPattern + "\"normal:c\td\")", kLoad));
}

TEST_F(ChromeActivationTest, AnOptionThatCannotBeReadIsSkippedAndTheRestStillGo) {
  SetAll();
  // A removed option produces no call at all. That differs from an option that is present but
  // empty, which is still passed on in converted form.
  host().Options().Remove(kRecognitionOption);
  EXPECT_THAT(Activate(), ElementsAre(kSetName + "true)", kSetBoolean + "true)", kSetList + "\"a\")",
                                      kSetPattern + "\"normal:c\td\")", kLoad));
  // With no option at all, the load still goes.
  for (const GUID &option : {kNameOption, kBooleanOption, kListOption, kPatternOption})
    host().Options().Remove(option);
  EXPECT_THAT(Activate(), ElementsAre(kLoad));
}

TEST_F(ChromeActivationTest, TextOptionsAreConverted) {
  // Case does not matter, but spaces do: "NAME" gives true and "Name " gives false. An empty
  // recognition text gives 3, the same number as "Tree".
  const struct {
    GUID option;
    const OLECHAR *text;
    std::string passed;
  } cases[] = {
      {kRecognitionOption, OLESTR("DOM"), kSetRecognition + "0)"},
      {kRecognitionOption, OLESTR("tag"), kSetRecognition + "1)"},
      {kRecognitionOption, OLESTR("hybrid"), kSetRecognition + "2)"},
      {kRecognitionOption, OLESTR("Tree"), kSetRecognition + "3)"},
      {kRecognitionOption, OLESTR(""), kSetRecognition + "3)"},
      {kNameOption, OLESTR("NAME"), kSetName + "true)"},
      {kNameOption, OLESTR("Name "), kSetName + "false)"},
      {kNameOption, OLESTR("Id"), kSetName + "false)"},
  };
  for (const auto &c : cases) {
    host().Options().Set(c.option, Text(c.text));
    EXPECT_THAT(Activate(), ElementsAre(c.passed, kLoad)) << c.passed;
    // Without this, the recognition option would still be set when the name cases run, and would
    // add a call of its own.
    host().Options().Remove(c.option);
  }
}

// Newlines stand only between the entries kept: "a", "" and "b" give "a\nb", and "" and "a" give
// "a" with no leading newline. A table with nothing to keep is still passed, as empty text.
TEST_F(ChromeActivationTest, TheListOptionKeepsItsNonEmptyEntries) {
  const struct {
    std::vector<const OLECHAR *> entries;
    std::string passed;
  } cases[] = {
      {{OLESTR("a"), OLESTR(""), OLESTR("b")}, kSetList + "\"a\nb\")"},
      {{OLESTR(""), OLESTR("")}, kSetList + "\"\")"},
      {{OLESTR(""), OLESTR("a")}, kSetList + "\"a\")"},
      {{}, kSetList + "\"\")"},
  };
  for (const auto &c : cases) {
    OptionTable rows;
    // The second column is filled to show that only the first one is passed on.
    for (const OLECHAR *entry : c.entries) rows.push_back({Text(entry), Text(OLESTR("other column"))});
    host().Options().SetTable(kListOption, rows);
    EXPECT_THAT(Activate(), ElementsAre(c.passed, kLoad));
  }
}

// A used row becomes kind, colon, pattern, tab and replacement, and rows are joined by newlines
// with none at the end. "RegExp" in either spelling gives "regexp", while "x" gives "normal". An
// empty replacement keeps its tab, as in "normal:c\t". If every row is left out, the option is
// still sent with empty text.
TEST_F(ChromeActivationTest, ThePatternTableBecomesOneLinePerUsedRow) {
  const struct {
    const char *what;
    OptionTable rows;
    std::string text;
  } cases[] = {
      {"the example",
       {PatternRow(false, true, OLESTR("RegExp"), OLESTR("a.*"), OLESTR("b")),
        PatternRow(false, true, OLESTR("x"), OLESTR("c"), OLESTR(""))},
       "regexp:a.*\tb\nnormal:c\t"},
      {"column 2 true leaves the row out even with column 3 true",
       {PatternRow(true, true, OLESTR("RegExp"), OLESTR("left"), OLESTR("out")),
        PatternRow(false, true, OLESTR("x"), OLESTR("c"), OLESTR("d"))},
       "normal:c\td"},
      {"column 3 false leaves the row out",
       {PatternRow(false, false, OLESTR("x"), OLESTR("c"), OLESTR("d"))},
       ""},
      {"regexp in lower case",
       {PatternRow(false, true, OLESTR("regexp"), OLESTR("e+"), OLESTR("f"))},
       "regexp:e+\tf"},
      {"no rows", {}, ""},
  };
  for (const auto &c : cases) {
    host().Options().SetTable(kPatternOption, c.rows);
    EXPECT_THAT(Activate(), ElementsAre(kSetPattern + "\"" + c.text + "\")", kLoad)) << c.what;
  }
}

TEST_F(ChromeActivationTest, ActivateExOnlyLoadsUnderItsOwnLoaderGuid) {
  SetAll();
  // All five options are set, so their absence here shows that ActivateEx does not pass them, not
  // that there was nothing to pass.
  EXPECT_THAT(Activate(true), ElementsAre(kLoadEx));
}

TEST_F(ChromeActivationTest, WithoutALoaderOrWithARefusingOneActivationStillSucceeds) {
  SetAll();
  // The last argument creates the process without a hook loader, so there are no calls to look at
  // and only the results are checked.
  ProcessObject &unhooked = AddProcess({{OLESTR("chrome.exe"), OLESTR("C:\\Chrome")}}, false);
  auto activator = As<IqxOpenApplicationActivator2>();
  EXPECT_EQ(S_OK, activator->Activate(ProcessesService::AsProcess(unhooked)));
  EXPECT_EQ(S_OK, activator->ActivateEx(ProcessesService::AsProcess(unhooked)));
  EXPECT_EQ(S_OK, activator->Activate(nullptr));

  ProcessObject &refusing = AddProcess({{OLESTR("chrome.exe"), OLESTR("C:\\Chrome")}});
  refusing.Loader()->RejectLoads(true);
  EXPECT_EQ(S_OK, activator->Activate(ProcessesService::AsProcess(refusing)));
  // Five options and one load: the refused load is recorded too, and it is not tried again.
  EXPECT_EQ(6u, refusing.Loader()->Calls().size());
}

}  // namespace
}  // namespace qx::host::testing
