// From gestures to a test and back: the statements the library's recorder
// component makes of a user's gestures, the test written of them, and that
// the test, played on a fresh page in each browser the library records in,
// reaches where the gestures did.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/record/gesture_recording.h"
#include "host/record/test_writer.h"
#include "host/script/script_runner.h"
#include "host/webnodes/dispatch_read.h"
#include "recording_world.h"

namespace qx::host::record {
namespace {

// Where a browser ended: its address, and the check boxes of the page it
// showed last as they stood when that page was last there to be read.
struct EndState {
  qx::com::WString address;
  std::map<qx::com::WString, bool> boxes;
  friend bool operator==(const EndState &, const EndState &) = default;
};

class EndStateProbe : private browsers::BrowserObserver {
 public:
  explicit EndStateProbe(browsers::Browser &browser) : browser_(browser) { browser_.AddObserver(*this); }
  ~EndStateProbe() { browser_.RemoveObserver(*this); }

  EndState State() const { return {browser_.Address(), boxes_}; }

 private:
  void PageLoaded(browsers::Browser &) override { Read(); }
  void PageChanged(browsers::Browser &) override { Read(); }
  void Read() {
    engine::Page *page = browser_.CurrentPage();
    if (!page || page->Unloaded()) return;
    boxes_.clear();
    for (const engine::ElementEntry &entry : page->Elements()) {
      IDispatch *element = entry.object.Get();
      if (webnodes::ReadText(element, OLESTR("type")) != OLESTR("checkbox")) continue;
      auto checked = webnodes::ReadMember(element, OLESTR("checked"));
      boxes_[webnodes::ReadText(element, OLESTR("id"))] =
          checked && checked->vt == VT_BOOL && checked->boolVal;
    }
  }

  browsers::Browser &browser_;
  std::map<qx::com::WString, bool> boxes_;
};

std::string FileText(const std::filesystem::path &file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

size_t Count(const std::string &text, const std::string &piece) {
  size_t count = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

// Records the gestures in a world of their own; the test is written to be
// played from the examples' folder.
EndState Record(const browsers::NamedBrowser &browser, const GestureFile &gestures, std::string &test) {
  RecordingWorld world;
  EndStateProbe probe(world.World().StartedBrowser(browser));
  {
    const Recording recording = RecordGestures(world.World(), world.Recorder(), browser, gestures, kPause);
    test = WriteTest(recording, {"shop_gestures.json", browser.name, "shop.html"});
  }
  Sleep(1000);
  return probe.State();
}

EndState Play(const browsers::NamedBrowser &browser, const std::string &test) {
  RecordingWorld world;
  EndStateProbe probe(world.World().StartedBrowser(browser));
  script::Journal journal(world.GetHost().Log(), "recorded.js",
                          [&world](IUnknown *actedOn) { return world.World().ErrorPicture(actedOn); });
  script::Session session(world.World(), journal, world.GetHost().Options(), world.GetHost().Progress(),
                          browser, QX_EXAMPLES);
  EXPECT_EQ(script::TestStatus::kPassed, script::PlayScript(session, "recorded.js", test)) << test;
  Sleep(1000);
  return probe.State();
}

class RoundTrip : public VirtualClock, public ::testing::WithParamInterface<const char *> {};

TEST_P(RoundTrip, TheRecordedTestReachesWhereTheGesturesDid) {
  const browsers::NamedBrowser browser = *browsers::BrowserNamed(GetParam());
  const std::filesystem::path examples = QX_EXAMPLES;
  const GestureFile gestures =
      ReadGestures(FileText(examples / "recording/shop_gestures.json"), examples / "recording");
  std::string test;
  const EndState recorded = Record(browser, gestures, test);
  // The gestures went somewhere: the terms, with gift wrap checked and no newsletter.
  EXPECT_EQ(OLESTR("terms.html"), recorded.address);
  EXPECT_EQ((std::map<qx::com::WString, bool>{
                {OLESTR("gift"), true}, {OLESTR("newsletter"), false}, {OLESTR("express"), false}}),
            recorded.boxes);
  // Typing, the radio button, the button and the right press stay comments.
  EXPECT_EQ(4u, Count(test, "no statement was recorded.")) << test;
  EXPECT_EQ(recorded, Play(browser, test)) << test;
}

// The browsers whose plug-ins register the web controls recorder component.
INSTANTIATE_TEST_SUITE_P(Browsers, RoundTrip, ::testing::Values("chrome", "opera"));

using RecordedStatements = VirtualClock;

TEST_F(RecordedStatements, ACheckBoxClickedTwiceGivesTwoAndARightPressOnALinkNone) {
  const browsers::NamedBrowser chrome = *browsers::BrowserNamed("chrome");
  const GestureFile gestures = ReadGestures(R"({
  "page": "shop.html",
  "gestures": [
    {"click": "#gift"},
    {"click": "#gift"},
    {"click": "#help", "button": "right"}
  ]
})",
                                            QX_EXAMPLES);
  RecordingWorld world;
  const Recording recording = RecordGestures(world.World(), world.Recorder(), chrome, gestures, kPause);
  const std::vector<GeneratedStatement> &statements = recording.result.statements;
  ASSERT_EQ(2u, statements.size());
  for (size_t i = 0; i < 2; ++i) {
    const bool checks = i == 0;
    EXPECT_EQ("ClickChecked", statements[i].method);
    EXPECT_EQ("gift", statements[i].object);
    EXPECT_EQ(std::string("Sets the state of the 'gift' checkbox to ") + (checks ? "true." : "false."),
              statements[i].description);
    ASSERT_EQ(1u, statements[i].parameters.size());
    EXPECT_EQ(VT_BOOL, statements[i].parameters[0].vt);
    EXPECT_EQ(checks, statements[i].parameters[0].boolVal != VARIANT_FALSE);
    EXPECT_EQ(std::vector<size_t>{i}, GesturesOf(recording, statements[i]));
  }
  EXPECT_EQ(
      "// Recorded by qxhost record from g.json in chrome.\n"
      "var page = host.browser().open(\"shop.html\");\n"
      "\n// Sets the state of the 'gift' checkbox to true.\npage.find(\"#gift\").ClickChecked(true);\n"
      "\n// Sets the state of the 'gift' checkbox to false.\npage.find(\"#gift\").ClickChecked(false);\n"
      "\n// right click #help (line 6): no statement was recorded.\n",
      WriteTest(recording, {"g.json", "chrome", "shop.html"}));
}

TEST_F(RecordedStatements, APasswordTypedIsNeverWrittenOut) {
  const GestureFile gestures = ReadGestures(R"({
  "page": "login.html",
  "gestures": [
    {"type": "ann", "into": "#user"},
    {"type": "hunter2", "into": "#secret"}
  ]
})",
                                            QX_RECORD_FIXTURES);
  for (const char *name : {"chrome", "opera"}) {
    RecordingWorld world;
    const Recording recording =
        RecordGestures(world.World(), world.Recorder(), *browsers::BrowserNamed(name), gestures, kPause);
    const std::string test = WriteTest(recording, {"g.json", name, "login.html"});
    EXPECT_EQ(std::string::npos, test.find("hunter2")) << test;
    EXPECT_NE(std::string::npos, test.find("type \"ann\" into #user")) << test;
    EXPECT_NE(std::string::npos, test.find(std::string("type \"") + kSecretArgumentText + "\" into #secret"))
        << test;
    // The events' targets tell the password input, for what a statement
    // would pass to it.
    std::map<qx::com::WString, bool> secrets;
    for (const auto &[key, target] : recording.targets) secrets[target.elementId] = target.secret;
    EXPECT_EQ((std::map<qx::com::WString, bool>{{OLESTR("user"), false}, {OLESTR("secret"), true}}), secrets)
        << name;
  }
}

TEST_F(RecordedStatements, ATextPassedToAPasswordInputIsWrittenAsAPlaceholder) {
  for (const bool secret : {false, true}) {
    Recording recording;
    const GUID key = {0x1, 0x2, 0x3, {0x4}};
    recording.targets[key].elementId = OLESTR("field");
    recording.targets[key].secret = secret;
    GeneratedStatement statement;
    statement.item = 7;  // of no item: written after the gestures
    statement.objectTarget = key;
    statement.method = "SetText";
    statement.description = "Enters 'hunter2' into the 'field' text box.";
    statement.parameters.push_back(qx::com::Variant::Text(OLESTR("hunter2")));
    recording.result.statements.push_back(std::move(statement));
    const std::string text = secret ? kSecretArgumentText : "hunter2";
    EXPECT_EQ(
        "// Recorded by qxhost record from g.json in chrome.\n"
        "var page = host.browser().open(\"login.html\");\n"
        "\n// Enters '" +
            text +
            "' into the 'field' text box.\n"
            "page.find(\"#field\").SetText(\"" +
            text + "\");\n",
        WriteTest(recording, {"g.json", "chrome", "login.html"}));
  }
}

TEST_F(RecordedStatements, APageNameWithALineSeparatorEndsNoCommentOrString) {
  Recording recording;
  const GUID key = {0x1, 0x2, 0x3, {0x4}};
  recording.targets[key].elementId = OLESTR("field");
  GeneratedStatement statement;
  statement.item = 7;
  statement.objectTarget = key;
  statement.method = "SetText";
  statement.description = "Sets 'a\u2028host.quit();' and 'b\u2029'.";
  statement.parameters.push_back(qx::com::Variant::Text(OLESTR("c\u2028d")));
  recording.result.statements.push_back(std::move(statement));
  EXPECT_EQ(
      "// Recorded by qxhost record from g.json in chrome.\n"
      "var page = host.browser().open(\"p.html\");\n"
      "\n// Sets 'a host.quit();' and 'b '.\n"
      "page.find(\"#field\").SetText(\"c\\u2028d\");\n",
      WriteTest(recording, {"g.json", "chrome", "p.html"}));
}

}  // namespace
}  // namespace qx::host::record
