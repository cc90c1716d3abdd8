// From gestures to a test and back: the statements the recorder components
// make of a user's gestures, the test written of them, and that the test,
// played on a fresh page in each browser, reaches where the gestures did.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/record/gesture_recording.h"
#include "host/record/test_writer.h"
#include "host/script/script_runner.h"
#include "host/webnodes/dispatch_read.h"
#include "qxcom/utf8.h"
#include "recording_world.h"

namespace qx::host::record {
namespace {

// Where a browser ended: its address, and every control of the page it
// showed last as it stood when that page was last there to be read: a box's
// or radio button's check, a text box's text, the options a select has
// selected.
struct EndState {
  qx::com::WString address;
  std::map<qx::com::WString, qx::com::WString> controls;
  friend bool operator==(const EndState &, const EndState &) = default;
};

class EndStateProbe : private browsers::BrowserObserver {
 public:
  explicit EndStateProbe(browsers::Browser &browser) : browser_(browser) { browser_.AddObserver(*this); }
  ~EndStateProbe() { browser_.RemoveObserver(*this); }

  EndState State() const { return {browser_.Address(), controls_}; }

 private:
  void PageLoaded(browsers::Browser &) override { Read(); }
  void PageChanged(browsers::Browser &) override { Read(); }
  void Read() {
    engine::Page *page = browser_.CurrentPage();
    if (!page || page->Unloaded()) return;
    controls_.clear();
    const std::vector<engine::ElementEntry> elements = page->Elements();
    for (const engine::ElementEntry &entry : elements) {
      IDispatch *element = entry.object.Get();
      const qx::com::WString tag = webnodes::ReadText(element, OLESTR("tagName"));
      const qx::com::WString type = webnodes::ReadText(element, OLESTR("type"));
      qx::com::WString &value = controls_[webnodes::ReadText(element, OLESTR("id"))];
      if (type == OLESTR("checkbox") || type == OLESTR("radio"))
        value = IsOn(element, OLESTR("checked")) ? OLESTR("checked") : OLESTR("unchecked");
      else if (tag == OLESTR("INPUT"))
        value = webnodes::ReadText(element, OLESTR("value"));
      else if (tag == OLESTR("SELECT"))
        value = Selected(elements, entry.id);
      else
        controls_.erase(webnodes::ReadText(element, OLESTR("id")));
    }
  }
  static bool IsOn(IDispatch *element, const OLECHAR *name) {
    auto flag = webnodes::ReadMember(element, name);
    return flag && flag->vt == VT_BOOL && flag->boolVal;
  }
  static qx::com::WString Selected(const std::vector<engine::ElementEntry> &elements,
                                   engine::ElementId select) {
    qx::com::WString selected;
    for (const engine::ElementEntry &option : elements)
      if (option.parent == select && IsOn(option.object.Get(), OLESTR("selected")))
        selected += (selected.empty() ? OLESTR("") : OLESTR(";")) +
                    webnodes::ReadText(option.object.Get(), OLESTR("text"));
    return selected;
  }

  browsers::Browser &browser_;
  std::map<qx::com::WString, qx::com::WString> controls_;
};

std::string Utf8(const std::filesystem::path &path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

std::string FileText(const std::filesystem::path &file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Records the gestures in a world of their own; the test is written to be
// played from the page's folder.
EndState Record(const browsers::NamedBrowser &browser, const GestureFile &gestures, std::string &test) {
  RecordingWorld world;
  EndStateProbe probe(world.World().StartedBrowser(browser));
  {
    const Recording recording = RecordGestures(world.World(), world.Recorder(), browser, gestures, kPause);
    test = WriteTest(recording, {"gestures.json", browser.name, Utf8(gestures.page.filename())});
  }
  Sleep(1000);
  return probe.State();
}

EndState Play(const browsers::NamedBrowser &browser, const std::string &test,
              const std::filesystem::path &folder) {
  RecordingWorld world;
  EndStateProbe probe(world.World().StartedBrowser(browser));
  script::Journal journal(world.GetHost().Log(), "recorded.js",
                          [&world](IUnknown *actedOn) { return world.World().ErrorPicture(actedOn); });
  script::Session session(world.World(), journal, world.GetHost().Options(), world.GetHost().Progress(),
                          browser, folder);
  EXPECT_EQ(script::TestStatus::kPassed, script::PlayScript(session, "recorded.js", test)) << test;
  Sleep(1000);
  return probe.State();
}

// Recorded in a browser whose plug-in registers the web controls analyzer,
// played in each browser.
class RoundTrip : public VirtualClock,
                  public ::testing::WithParamInterface<std::tuple<const char *, const char *>> {};

TEST_P(RoundTrip, TheRecordedTestReachesWhereTheGesturesDid) {
  const browsers::NamedBrowser recordedIn = *browsers::BrowserNamed(std::get<0>(GetParam()));
  const browsers::NamedBrowser playedIn = *browsers::BrowserNamed(std::get<1>(GetParam()));
  const std::filesystem::path examples = QX_EXAMPLES;
  const GestureFile gestures =
      ReadGestures(FileText(examples / "recording/shop_gestures.json"), examples / "recording");
  std::string test;
  const EndState recorded = Record(recordedIn, gestures, test);
  // The gestures changed every kind of control, then followed the link.
  EXPECT_EQ(OLESTR("terms.html"), recorded.address);
  const std::map<qx::com::WString, qx::com::WString> changed = {
      {OLESTR("quantity"), OLESTR("15")},    {OLESTR("coupon"), OLESTR("2")},
      {OLESTR("gift"), OLESTR("checked")},   {OLESTR("newsletter"), OLESTR("unchecked")},
      {OLESTR("post"), OLESTR("unchecked")}, {OLESTR("pickup"), OLESTR("checked")},
      {OLESTR("tea"), OLESTR("Cherry")},     {OLESTR("extras"), OLESTR("Milk;Sugar")},
      {OLESTR("size"), OLESTR("Large")}};
  for (const auto &[id, value] : changed) EXPECT_EQ(value, recorded.controls.at(id)) << qx::com::ToUtf8(id);
  EXPECT_EQ(std::string::npos, test.find("no statement was recorded")) << test;
  EXPECT_EQ(recorded, Play(playedIn, test, examples)) << test;
}

// Items named by their index, and the selection of a list box of one.
TEST_P(RoundTrip, ItemsRecordedByTheirIndexAreChosenAgain) {
  const browsers::NamedBrowser recordedIn = *browsers::BrowserNamed(std::get<0>(GetParam()));
  const browsers::NamedBrowser playedIn = *browsers::BrowserNamed(std::get<1>(GetParam()));
  const std::filesystem::path fixtures = QX_RECORD_FIXTURES;
  const GestureFile gestures = ReadGestures(FileText(fixtures / "selects_gestures.json"), fixtures);
  std::string test;
  const EndState recorded = Record(recordedIn, gestures, test);
  const std::map<qx::com::WString, qx::com::WString> changed = {
      {OLESTR("pots"), OLESTR("teapot")},
      {OLESTR("marks"), OLESTR("Tea*")},
      {OLESTR("flavours"), OLESTR("Rose")},
      {OLESTR("blends"), OLESTR("Green; Jasmine;Oolong")}};
  for (const auto &[id, value] : changed) EXPECT_EQ(value, recorded.controls.at(id)) << qx::com::ToUtf8(id);
  EXPECT_EQ(recorded, Play(playedIn, test, fixtures)) << test;
}

INSTANTIATE_TEST_SUITE_P(Browsers, RoundTrip,
                         ::testing::Combine(::testing::Values("chrome", "opera"),
                                            ::testing::Values("chrome", "chrome31", "opera", "presto",
                                                              "safari")));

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
    EXPECT_NE(
        std::string::npos,
        test.find("// Enters 'ann' into the 'user' text box.\npage.find(\"#user\").SetText(\"ann\");\n"))
        << test;
    EXPECT_NE(std::string::npos,
              test.find(std::string("// Enters '") + kSecretArgumentText +
                        "' into the 'secret' text box.\npage.find(\"#secret\").SetText(\"" +
                        kSecretArgumentText + "\");\n"))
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
