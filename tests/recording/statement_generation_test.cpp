// Link clicks become "Click" statements and check box clicks "ClickChecked"
// with the state the click set; the host fills in the descriptions.
#include "recording_fixture.h"

namespace qx::host::testing {
namespace {

using qx::com::Variant;


// Joins each statement into one line, so a single comparison covers object, method, arguments and
// description. Without parameters the brackets stay empty, as in "Home.Click() Clicks the 'Home'
// link."
std::vector<std::string> Statements(const RecordingResult &result) {
  std::vector<std::string> texts;
  for (const GeneratedStatement &statement : result.statements) {
    std::string text = statement.object + "." + statement.method + "(";
    for (size_t i = 0; i < statement.parameters.size(); ++i)
      text += (i ? ", " : "") + ArgumentText(statement.parameters[i]);
    texts.push_back(text + ") " + statement.description);
  }
  return texts;
}

// The state is the one recorded with the click, and the statement gets the state that the click
// leads to: false in, ClickChecked(true) out.
EventSetup CheckBoxClick(Variant state) {
  EventSetup event = Click(kBox, 3);
  event.properties[kCheckBoxState] = std::move(state);
  return event;
}

TEST_F(RecordingTest, LinkAndCheckBoxClicksBecomeStatements) {
  SwitchOn();
  // "Home" and "Remember me" are the names the fixture gives to kLink and kBox. The state Int(2)
  // yields false just as true does, so only a recorded false becomes ClickChecked(true).
  const struct {
    const char *what;
    std::vector<EventSetup> events;
    std::vector<std::string> statements;
  } cases[] = {
      {"link click", {Click(kLink, 7)}, {"Home.Click() Clicks the 'Home' link."}},
      {"right click on a link", {Click(kLink, 7, 1)}, {}},
      {"box recorded unchecked: the click checks it",
       {CheckBoxClick(Variant::Bool(false))},
       {"Remember me.ClickChecked(true) Sets the state of the 'Remember me' checkbox to true."}},
      {"box recorded checked",
       {CheckBoxClick(Variant::Bool(true))},
       {"Remember me.ClickChecked(false) Sets the state of the 'Remember me' checkbox to false."}},
      {"box recorded with another state",
       {CheckBoxClick(Variant::Int(2))},
       {"Remember me.ClickChecked(false) Sets the state of the 'Remember me' checkbox to false."}},
      // Other recorder components make statements of the other items.
      {"kind 1 click", {Click(kLink, 1)}, {}},
      {"in order",
       {Click(kLink, 7), CheckBoxClick(Variant::Bool(false))},
       {"Home.Click() Clicks the 'Home' link.",
        "Remember me.ClickChecked(true) Sets the state of the 'Remember me' checkbox to true."}},
  };
  // Whole lists are compared, so an extra, missing or reordered statement fails the case.
  for (const auto &c : cases) EXPECT_EQ(c.statements, Statements(Run(c.events))) << c.what;
}

TEST_F(RecordingTest, WithTheAnalyzerOffNothingIsRecorded) {
  SwitchOn();
  ASSERT_EQ(S_OK, qxOpenApps::SwitchWebControlsAnalyzer(host().Root(), kPluginA, false));
  // TearDown would otherwise switch the key off again and fail, because a repeated switch-off
  // returns S_FALSE, not S_OK.
  on_ = false;
  // The same click gives a statement while the analyzer is on.
  EXPECT_TRUE(Run({Click(kLink, 7)}).statements.empty());
}

}  // namespace
}  // namespace qx::host::testing
