// Scripts against the library's own test objects (the tests' combo box and
// list box over the templates): members by their invocation kinds, a
// failure the object records for the host, ErrorMode and LogActions, a
// script array as an item list, and how a test ends on a script error or a
// failed call, always with the file and line.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "host/input/input_service.h"
#include "host/script/script_runner.h"
#include "qxcom/query.h"
#include "qxidentifiers.h"
#include "qxtest/host_fixture.h"
#include "qxtest/test_controls.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::host::browsers::NamedBrowser;

NamedBrowser Chrome() { return *qx::host::browsers::BrowserNamed("chrome"); }

using namespace qx::host::script;
using qx::com::ComPtr;

// Shared by the node SetUp adds and by both controls through SetNodeKey, so the three must keep
// using the same value.
constexpr GUID kBoxKey = TestKey(19);

// A world of one page whose selectors name the tests' objects.
class ObjectWorld : public World {
 public:
  int Open(const NamedBrowser &, const std::filesystem::path &) override { return ++pages_; }
  int OpenHtml(const NamedBrowser &, std::string_view) override { return ++pages_; }
  int PageCount(const NamedBrowser &) const override { return pages_; }
  std::vector<ComPtr<IDispatch>> Find(const NamedBrowser &, int, std::string_view selector,
                                      ElementView) override {
    auto found = objects.find(std::string(selector));
    if (found == objects.end()) return {};
    return {found->second};
  }
  ComPtr<IUnknown> Control(const NamedBrowser &, int, std::string_view) override {
    throw WorldError("The page's elements have no control objects.");
  }
  ComPtr<IDispatch> Dialog(const NamedBrowser &, int) override {
    auto found = objects.find("dialog");
    if (found == objects.end()) throw WorldError("The page shows no dialog.");
    return found->second;
  }
  // Page 1 shows a prompt while `dialogShows` says so, until it is closed.
  std::vector<ShownDialog> ShownDialogs() const override {
    if (!dialogShows || !dialogShows() || dialogClosedAt) return {};
    return {{"chrome", 1, qx::host::engine::DialogKind::kPrompt, OLESTR("Your name?")}};
  }
  void CloseDialog(const NamedBrowser &, int, bool) override {
    if (ShownDialogs().empty()) throw WorldError("The page shows no dialog.");
    dialogClosedAt = GetTickCount();
  }
  qx::host::render::Picture Screen() override { return qx::host::render::Picture(4, 3, 0x00FF8000); }
  qx::host::render::Picture ErrorPicture(IUnknown *actedOn) override {
    actedOnAtErrors.push_back(actedOn);
    return Screen();
  }

  std::map<std::string, ComPtr<IDispatch>> objects;
  std::vector<IUnknown *> actedOnAtErrors;
  std::function<bool()> dialogShows;
  std::optional<DWORD> dialogClosedAt;

 private:
  int pages_ = 0;
};

class ScriptPlay : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    qx::host::InstallInputService(Host());
    Host().Options().Set(qx::contract::kStateChangeTimeoutOption, qx::com::Variant::Int(1000));
    qx::host::Node &node = Host().AddNode({"select", kBoxKey});
    Host().AddControl(node);
    combo_ = qx::com::CreateObject<TestComboBox>();
    // The order matters to the tests: red is 0, green 1, blue 2 and cyan 3, and the failure
    // details list the items in this order.
    combo_->list = ScriptedList::WithItems({OLESTR("red"), OLESTR("green"), OLESTR("blue"), OLESTR("cyan")});
    combo_->SetNodeKey(kBoxKey);
    // The map keeps the IDispatch reference a script calls through, while combo_ stays a plain
    // pointer for checks that go round the script.
    world_.objects["#colour"] = qx::com::TryQuery<IDispatch>(static_cast<IqxCtrlBase *>(combo_));
    list_ = qx::com::CreateObject<TestListBox>();
    list_->list = ScriptedList::WithItems({OLESTR("apple"), OLESTR("banana"), OLESTR("cherry")});
    // Needed by the item list test, which has two items selected at once.
    list_->list.multiple = true;
    list_->SetNodeKey(kBoxKey);
    world_.objects["#fruit"] = qx::com::TryQuery<IDispatch>(static_cast<IqxCtrlBase *>(list_));
  }
  // The references go before HostFixture::TearDown, so the controls are not let go after the base
  // fixture has finished its own cleanup.
  void TearDown() override {
    world_.objects.clear();
    HostFixture::TearDown();
  }

  TestStatus Play(const std::string &source) {
    lines_.clear();
    Journal journal(Host().Log(), "test.js",
                    [this](IUnknown *actedOn) { return world_.ErrorPicture(actedOn); });
    journal.AddSink([this](const nlohmann::ordered_json &line) { lines_.push_back(line); });
    Session session(world_, journal, Host().Options(), Host().Progress(), Chrome(), ".");
    return PlayScript(session, "test.js", source);
  }
  // kind, text, line and tested object of each entry.
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (const auto &line : lines_)
      entries.push_back(line["kind"].get<std::string>() + " " + std::to_string(line["line"].get<int>()) +
                        " " + line["text"].get<std::string>() + " | " +
                        line["testedObject"].get<std::string>());
    return entries;
  }

  // How entries name the combo box. It differs from the script's own path: browser() has become
  // browser("chrome"), and open('page.html') has become page(1).
  static constexpr const char *kColour = "host.browser(\"chrome\").page(1).find(\"#colour\")";
  ObjectWorld world_;
  TestComboBox *combo_ = nullptr;
  TestListBox *list_ = nullptr;
  std::vector<nlohmann::ordered_json> lines_;
};

// One script reads a plain property, reads a property with an index, calls a method and reads back
// the result. 'blue' is item 2, so wItem(2), wSelectedIndex and the control's own SelectedIndex
// must agree. Script messages carry no tested object; the action entry does.
TEST_F(ScriptPlay, MembersByTheirInvocationKinds) {
  const TestStatus status = Play(
      "var colour = host.browser().open('page.html').find('#colour');\n"
      "Log.Message('count ' + colour.wItemCount + ', third ' + colour.wItem(2));\n"
      "colour.SelectItem('blue');\n"
      "Log.Message('selected ' + colour.wSelectedIndex + ', mode ' + colour.ErrorMode);\n");
  EXPECT_EQ(status, TestStatus::kPassed);
  EXPECT_EQ(Entries(), (std::vector<std::string>{
                           "message 2 count 4, third blue | ",
                           std::string("action 3 The combo box item 'blue' was selected. | ") + kColour,
                           "message 4 selected 2, mode 1 | ",
                       }));
  EXPECT_EQ(combo_->list.SelectedIndex(), 2);
}

TEST_F(ScriptPlay, AFailureTheObjectRecordedIsLoggedAndTheTestGoesOn) {
  const TestStatus status = Play(
      "var colour = host.browser().open('page.html').find('#colour');\n"
      "colour.SelectItem('purple');\n"
      "Log.Message('after');\n");
  EXPECT_EQ(status, TestStatus::kErrorLogged);
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_EQ(Entries()[0], std::string("error 2 The combo box item 'purple' not found. | ") + kColour);
  EXPECT_EQ(lines_[0]["file"], "test.js");
  EXPECT_EQ(lines_[0]["additionalText"],
            "Total number of items: 4.\r\nItems: 'red', 'green', 'blue', 'cyan'.");
  EXPECT_EQ(lines_[0]["picture"].get<std::string>().substr(0, 8), "iVBORw0K") << "a PNG of the screen";
  EXPECT_EQ(lines_[0]["statement"], "colour.SelectItem('purple');")
      << "the failed step, quoted beside its picture";
  ASSERT_EQ(world_.actedOnAtErrors.size(), 1u);
  EXPECT_EQ(qx::com::TryQuery<IUnknown>(world_.actedOnAtErrors[0]).Get(),
            qx::com::TryQuery<IUnknown>(world_.objects["#colour"].Get()).Get())
      << "the picture marks the object the step called";
  EXPECT_EQ(Entries()[1], "message 3 after | ");
  EXPECT_FALSE(lines_[1].contains("picture"));
}

TEST_F(ScriptPlay, ErrorModeAndLogActionsAreTheObjects) {
  const TestStatus status = Play(
      "var colour = host.browser().open('page.html').find('#colour');\n"
      "colour.LogActions = 0;\n"
      "colour.SelectItem('green');\n"
      "colour.ErrorMode = 0;\n"
      "colour.SelectItem('purple');\n"
      "colour.ErrorMode = 3;\n"
      "colour.SelectItem('purple');\n"
      "Log.Message('never');\n");
  EXPECT_EQ(status, TestStatus::kErrorLogged);
  // The starting values are the opposite of what is expected, so a getter that answers S_OK
  // without writing would still be noticed.
  LONG mode = 0, logActions = 1;
  ASSERT_EQ(combo_->get_ErrorMode(&mode), S_OK);
  ASSERT_EQ(combo_->get_LogActions(&logActions), S_OK);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(logActions, 0);
  // Index 1 is green, which also shows that the two failed selections of 'purple' left the earlier
  // one in place.
  EXPECT_EQ(combo_->list.SelectedIndex(), 1) << "the action ran without its entry";
  ASSERT_EQ(lines_.size(), 1u) << "mode 0 logs nothing; mode 3 ends the test";
  EXPECT_EQ(lines_[0]["kind"], "error");
  EXPECT_EQ(lines_[0]["line"], 7);
  // In mode 3 the object's message and its item details are folded into one text, with the call,
  // the tested object and the HRESULT around them.
  EXPECT_EQ(lines_[0]["text"],
            std::string("The test stopped at a failed call: The call of SelectItem(\"purple\") on ") +
                kColour +
                " failed: The combo box item 'purple' not found. (Total number of items: 4.\r\nItems: 'red', "
                "'green', 'blue', 'cyan'.) [0x80004005].");
  // With the details already in the text, this field holds the place of the failed call instead.
  EXPECT_EQ(lines_[0]["additionalText"], "test.js:7");
}

// The array mixes an item given by its text with one given by its index: '[2]' means cherry. The
// script checks the result with wSelected by text and by index, and the test then checks the same
// flags on the control.
TEST_F(ScriptPlay, AScriptArrayIsAnItemList) {
  const TestStatus status = Play(
      "var fruit = host.browser().open('page.html').find('#fruit');\n"
      "fruit.MultiSelect(['apple', '[2]']);\n"
      "if (!fruit.wSelected('cherry') || fruit.wSelected(1)) Log.Error('wrong selection');\n");
  // On a failure the last entry is printed, since it usually says why; the empty check keeps
  // back() from being called on an empty vector.
  EXPECT_EQ(status, TestStatus::kPassed) << (lines_.empty() ? "" : lines_.back().dump());
  EXPECT_TRUE(list_->list.options[0].selected);
  EXPECT_FALSE(list_->list.options[1].selected);
  EXPECT_TRUE(list_->list.options[2].selected);
}

// A dialog no step takes is dismissed a second after it showed while the
// test waits, but one that a test object's call opened waits for the next
// step, however long the call's own work takes (here its wait for a list
// that never opens).
TEST_F(ScriptPlay, TheClockSettlesADialogOnlyWhileNoCallRuns) {
  const DWORD start = GetTickCount();
  world_.dialogShows = [start] { return GetTickCount() - start >= 500; };
  EXPECT_EQ(Play("host.wait(3000);\nLog.Message('after');\n"), TestStatus::kErrorLogged);
  EXPECT_EQ(Entries(), (std::vector<std::string>{
                           "error 1 The page shows a prompt dialog that no test step handles; the host "
                           "dismissed it. | ",
                           "message 2 after | ",
                       }));
  ASSERT_TRUE(world_.dialogClosedAt);
  EXPECT_LE(*world_.dialogClosedAt - start, 1600u);

  world_.dialogClosedAt.reset();
  Host().Options().Set(qx::contract::kStateChangeTimeoutOption, qx::com::Variant::Int(3000));
  combo_->list.opensOnInput = false;
  world_.dialogShows = [this] { return !combo_->list.inputs.empty(); };
  world_.objects["dialog"] = world_.objects["#fruit"];
  EXPECT_EQ(Play("var page = host.browser().open('page.html');\n"
                 "page.find('#colour').SelectItem('blue');\n"
                 "page.dialog();\n"
                 "Log.Message('after');\n"),
            TestStatus::kErrorLogged);
  ASSERT_EQ(lines_.size(), 2u) << lines_[0].dump();
  EXPECT_EQ(lines_[0]["line"], 2);
  EXPECT_EQ(lines_[0]["text"], "The drop-down box cannot be opened.");
  EXPECT_EQ(Entries()[1], "message 4 after | ");
  EXPECT_FALSE(world_.dialogClosedAt);
}

// Each source ends with an error entry that gives the file and line. The status separates two
// endings: a script error, such as an unknown member or a throw, and a call that reached the
// object and failed, such as wItem without its index, which counts as a logged error.
TEST_F(ScriptPlay, HowATestEndsEarly) {
  struct Case {
    const char *name;
    const char *source;
    TestStatus status;
    int line;
    // A fragment that must occur somewhere in the text, so the rest of the wording may change
    // freely.
    const char *says;
  } cases[] = {
      {"unknown member", "var c = host.browser().open('p').find('#colour');\n\nc.Nope();\n",
       TestStatus::kScriptError, 3, "has no member \"Nope\""},
      {"syntax error", "var x = 1;\nvar = ;\n", TestStatus::kScriptError, 2, "SyntaxError"},
      {"thrown by the script", "\nthrow new Error('given up');\n", TestStatus::kScriptError, 2, "given up"},
      {"no such element", "host.browser().open('p').find('#none');\n", TestStatus::kScriptError, 1,
       "matches \"#none\"."},
      {"wrong number of arguments", "var c = host.browser().open('p').find('#colour');\nc.wItem();\n",
       TestStatus::kErrorLogged, 2, "the number of arguments is wrong"},
      {"a symbol as an argument",
       "var c = host.browser().open('p').find('#colour');\nc.SelectItem(Symbol());\n",
       TestStatus::kScriptError, 2, "a symbol cannot be passed to a test object"},
      {"unknown browser", "host.browser('lynx');\n", TestStatus::kScriptError, 1,
       "There is no browser \"lynx\""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one host, so its log is emptied between them; Play only clears lines_.
    Host().Log().Clear();
    EXPECT_EQ(Play(c.source), c.status);
    ASSERT_FALSE(lines_.empty());
    const auto &last = lines_.back();
    EXPECT_EQ(last["kind"], "error");
    EXPECT_EQ(last["line"], c.line);
    EXPECT_EQ(last["additionalText"], "test.js:" + std::to_string(c.line));
    EXPECT_NE(last["text"].get<std::string>().find(c.says), std::string::npos) << last["text"];
  }
}

}  // namespace
}  // namespace qxOpenAppHook::testing
