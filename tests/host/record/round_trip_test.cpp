// From gestures to a test and back: the statements the recorder components
// make of a user's gestures, the test written of them, and that the test,
// played on a fresh page in each browser, reaches where the gestures did.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/engine/chromium/chromium_engine.h"
#include "host/record/gesture_recording.h"
#include "host/record/test_writer.h"
#include "host/script/script_runner.h"
#include "host/webnodes/dispatch_read.h"
#include "qxcom/utf8.h"
#include "recording_world.h"

namespace qx::host::record {
namespace {

// Where a browser ended: the page its address names, and every control of
// the page it showed last as it stood when that page was last there to be
// read: a box's or radio button's check, a text box's text, the options a
// select has selected.
struct EndState {
  qx::com::WString page;
  std::map<qx::com::WString, qx::com::WString> controls;
  friend bool operator==(const EndState &, const EndState &) = default;
  friend void PrintTo(const EndState &state, std::ostream *out) {
    *out << qx::com::ToUtf8(state.page) << ":";
    for (const auto &[id, value] : state.controls)
      *out << " " << qx::com::ToUtf8(id) << "=" << qx::com::ToUtf8(value);
  }
};

// Reads the page as every press finds it, before the press is handled (a
// press may take the page away), and once more at the end.
class EndStateProbe : private browsers::BrowserObserver {
 public:
  explicit EndStateProbe(browsers::Browser &browser) : browser_(browser) { browser_.AddObserver(*this); }
  ~EndStateProbe() { browser_.RemoveObserver(*this); }

  // The file the address names: the built-in engine's link target is the
  // link's own text, the real browser's the address it resolved.
  EndState State() {
    Read();
    return {std::filesystem::path(qx::com::ToUtf8(browser_.Address())).filename().u16string(), controls_};
  }
  // The state once the browser shows `page`: a real browser loads the page a
  // last link leads to in its own time, so it gets up to half a minute.
  EndState Settled(const qx::com::WString &page) {
    Sleep(kPause);
    for (int waited = 0; State().page != page && waited < 300; ++waited) Sleep(100);
    return State();
  }

 private:
  void ClickArriving(browsers::Browser &, const engine::MouseInput &) override { Read(); }
  void Read() {
    engine::Page *page = browser_.CurrentPage();
    if (!page || page->Unloaded()) return;
    std::map<qx::com::WString, qx::com::WString> controls;
    const std::vector<engine::ElementEntry> elements = page->Elements();
    for (const engine::ElementEntry &entry : elements) {
      IDispatch *element = entry.object.Get();
      const qx::com::WString tag = webnodes::ReadText(element, OLESTR("tagName"));
      const qx::com::WString type = webnodes::ReadText(element, OLESTR("type"));
      qx::com::WString &value = controls[webnodes::ReadText(element, OLESTR("id"))];
      if (type == OLESTR("checkbox") || type == OLESTR("radio"))
        value = IsOn(element, OLESTR("checked")) ? OLESTR("checked") : OLESTR("unchecked");
      else if (tag == OLESTR("INPUT"))
        value = webnodes::ReadText(element, OLESTR("value"));
      else if (tag == OLESTR("SELECT"))
        value = Selected(elements, entry.id);
      else
        controls.erase(webnodes::ReadText(element, OLESTR("id")));
    }
    // A real page may go while it is read: what it showed before stands.
    if (!page->Unloaded()) controls_ = std::move(controls);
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

// A gestures file, and where its gestures leave the page and the controls
// they change.
struct Gestures {
  std::filesystem::path folder;
  std::string file;
  qx::com::WString endPage;  // the file the browser shows at the end
  std::map<qx::com::WString, qx::com::WString> changed;

  GestureFile Read() const { return ReadGestures(FileText(folder / file), folder); }
};

// The shop's gestures change every kind of control, then follow the link.
const Gestures kShop{std::filesystem::path(QX_EXAMPLES) / "recording",
                     "shop_gestures.json",
                     OLESTR("terms.html"),
                     {{OLESTR("quantity"), OLESTR("15")},
                      {OLESTR("coupon"), OLESTR("2")},
                      {OLESTR("gift"), OLESTR("checked")},
                      {OLESTR("newsletter"), OLESTR("unchecked")},
                      {OLESTR("post"), OLESTR("unchecked")},
                      {OLESTR("pickup"), OLESTR("checked")},
                      {OLESTR("tea"), OLESTR("Cherry")},
                      {OLESTR("extras"), OLESTR("Milk;Sugar")},
                      {OLESTR("size"), OLESTR("Large")}}};
// Items named by their index, and the selection of a list box of one.
const Gestures kSelects{QX_RECORD_FIXTURES,
                        "selects_gestures.json",
                        OLESTR("selects.html"),
                        {{OLESTR("pots"), OLESTR("teapot")},
                         {OLESTR("marks"), OLESTR("Tea*")},
                         {OLESTR("flavours"), OLESTR("Rose")},
                         {OLESTR("blends"), OLESTR("Green; Jasmine;Oolong")}}};

// Records the gestures in a world of their own, its pages from `engine`
// (the built-in one when none is given); the test is written to be played
// from the page's folder.
EndState Record(const browsers::NamedBrowser &browser, const GestureFile &gestures,
                const qx::com::WString &endPage, std::string &test,
                std::unique_ptr<engine::Engine> engine = nullptr) {
  RecordingWorld world(std::move(engine));
  EndStateProbe probe(world.World().StartedBrowser(browser));
  {
    const Recording recording = RecordGestures(world.World(), world.Recorder(), browser, gestures, kPause);
    test = WriteTest(recording, {"gestures.json", browser.name, Utf8(gestures.page.filename())});
  }
  return probe.Settled(endPage);
}

EndState Play(const browsers::NamedBrowser &browser, const std::string &test,
              const std::filesystem::path &folder, const qx::com::WString &endPage,
              std::unique_ptr<engine::Engine> engine = nullptr) {
  RecordingWorld world(std::move(engine));
  EndStateProbe probe(world.World().StartedBrowser(browser));
  script::Journal journal(world.GetHost().Log(), "recorded.js",
                          [&world](IUnknown *actedOn) { return world.World().ErrorPicture(actedOn); });
  script::Session session(world.World(), journal, world.GetHost().Options(), world.GetHost().Progress(),
                          browser, folder);
  EXPECT_EQ(script::TestStatus::kPassed, script::PlayScript(session, "recorded.js", test)) << test;
  return probe.Settled(endPage);
}

void ExpectChanged(const Gestures &gestures, const EndState &recorded) {
  EXPECT_EQ(gestures.endPage, recorded.page);
  for (const auto &[id, value] : gestures.changed)
    EXPECT_EQ(value, recorded.controls.count(id) ? recorded.controls.at(id) : OLESTR("(none)"))
        << qx::com::ToUtf8(id);
}

// Recorded in a browser whose plug-in registers the web controls analyzer,
// played in each browser.
class RoundTrip : public VirtualClock,
                  public ::testing::WithParamInterface<std::tuple<const char *, const char *>> {
 protected:
  void RoundTripOf(const Gestures &gestures) {
    const browsers::NamedBrowser recordedIn = *browsers::BrowserNamed(std::get<0>(GetParam()));
    const browsers::NamedBrowser playedIn = *browsers::BrowserNamed(std::get<1>(GetParam()));
    const GestureFile file = gestures.Read();
    std::string test;
    const EndState recorded = Record(recordedIn, file, gestures.endPage, test);
    ExpectChanged(gestures, recorded);
    EXPECT_EQ(std::string::npos, test.find("no statement was recorded")) << test;
    EXPECT_EQ(recorded, Play(playedIn, test, file.page.parent_path(), gestures.endPage)) << test;
  }
};

TEST_P(RoundTrip, TheRecordedTestReachesWhereTheGesturesDid) { RoundTripOf(kShop); }

TEST_P(RoundTrip, ItemsRecordedByTheirIndexAreChosenAgain) { RoundTripOf(kSelects); }

INSTANTIATE_TEST_SUITE_P(Browsers, RoundTrip,
                         ::testing::Combine(::testing::Values("chrome", "opera"),
                                            ::testing::Values("chrome", "chrome31", "opera", "presto",
                                                              "safari")));

// The real browser of a case, lent to each world the case makes, so that
// recording and playing start it once.
class LentEngine : public engine::Engine {
 public:
  explicit LentEngine(engine::Engine &engine) : engine_(engine) {}
  std::unique_ptr<engine::Page> LoadFile(const std::filesystem::path &file,
                                         const engine::PageOptions &options) override {
    return engine_.LoadFile(file, options);
  }
  std::unique_ptr<engine::Page> LoadHtml(std::string_view utf8, const engine::PageOptions &options) override {
    return engine_.LoadHtml(utf8, options);
  }

 private:
  engine::Engine &engine_;
};

// Recorded in the real browser, in real time: the gestures are the real
// page's input, and the test that comes of them is the one the built-in
// engine's recording writes. Played on either engine, in a browser each
// plays, it reaches where the gestures did. One recording serves every
// playback; the real browser's playbacks come first, in real time, and then
// the built-in engine's on the virtual clock.
struct Playback {
  bool inTheRealBrowser;
  const char *browser;
};

void RecordInTheRealBrowserAndPlay(const Gestures &gestures, const std::vector<Playback> &playbacks) {
  const browsers::NamedBrowser chrome = *browsers::BrowserNamed("chrome");
  const GestureFile file = gestures.Read();
  std::string builtinTest;
  qx::platform::UseVirtualClock();
  (void)Record(chrome, file, gestures.endPage, builtinTest);

  qx::platform::UseRealClock();
  engine::chromium::UseListBoxHighlight();
  engine::chromium::ChromiumEngine browser({});
  std::string test;
  const EndState recorded =
      Record(chrome, file, gestures.endPage, test, std::make_unique<LentEngine>(browser));
  ExpectChanged(gestures, recorded);
  EXPECT_EQ(std::string::npos, test.find("no statement was recorded")) << test;
  EXPECT_EQ(builtinTest, test);

  for (const Playback &playback : playbacks) {
    SCOPED_TRACE(std::string(playback.browser) + (playback.inTheRealBrowser ? " in the real browser" : ""));
    std::unique_ptr<engine::Engine> played;
    if (playback.inTheRealBrowser)
      played = std::make_unique<LentEngine>(browser);
    else
      qx::platform::UseVirtualClock();
    EXPECT_EQ(recorded, Play(*browsers::BrowserNamed(playback.browser), test, file.page.parent_path(),
                             gestures.endPage, std::move(played)))
        << test;
  }
}

TEST(RealBrowserRoundTrip, TheShopsGesturesPlayOnBothEnginesInEveryBrowserEachServes) {
  RecordInTheRealBrowserAndPlay(kShop, {{true, "chrome"},
                                        {true, "chrome31"},
                                        {true, "opera"},
                                        {true, "safari"},
                                        {false, "chrome"},
                                        {false, "chrome31"},
                                        {false, "opera"},
                                        {false, "presto"},
                                        {false, "safari"}});
}

TEST(RealBrowserRoundTrip, ItemsNamedByTheirIndexPlayInTheRealChrome) {
  RecordInTheRealBrowserAndPlay(kSelects, {{true, "chrome"}});
}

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
