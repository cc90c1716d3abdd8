// Pages that run their own scripts: what the page's script sees and does,
// in the order a browser gives, on the virtual clock, within its limits.
#include <filesystem>
#include <fstream>

#include "engine_test.h"

namespace qx::host::engine::testing {
namespace {

// Scripts leave their traces in the text of an element, mostly one with the id "seen", and the
// tests read it back through Text, so script and test share nothing but the page.
class PageScriptsTest : public EngineTest {
 protected:
  WString Text(const WString &id) { return TextOf(Get(Element(id).Get(), u"textContent")); }
  void LoadScripted(std::string_view body) {
    LoadText("<!DOCTYPE html><html><body>" + std::string(body) + "</body></html>");
  }
};

// The load runs the page's scripts before it returns, so a script that never ends has to be
// stopped inside LoadScripted and comes out as a PageLoadError. A plain script error does not end
// the load; the next test shows that.
TEST_F(PageScriptsTest, AScriptThatRunsPastItsLimitsFailsTheLoadWithAMessage) {
  struct Case {
    const char *name;
    const char *script;
    const char *message;
  };
  // One script uses up instructions and the other memory, so each meets its own limit. The
  // messages are compared whole: a changed limit or wording has to be changed here too.
  const Case cases[] = {
      {"an endless loop", "<script>for (;;) {}</script>",
       "The page's script at about:blank, line 1 was stopped: it ran past its limit of 52 million "
       "instructions"},
      {"allocation without end", "<script>var all = []; for (;;) all.push(new Array(1000));</script>",
       "The page's script at about:blank, line 1 was stopped: it needed more than its 64 MiB of memory"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    try {
      LoadScripted(c.script);
      // Reached only when the load returns without throwing; without it a script that slipped
      // through would pass unnoticed.
      ADD_FAILURE() << "the page loaded";
    } catch (const PageLoadError &error) {
      EXPECT_STREQ(c.message, error.what());
    }
  }
}

TEST_F(PageScriptsTest, AScriptErrorIsToldWithFileAndLineAndThePageGoesOn) {
  std::vector<PageScriptError> errors;
  // Has to be set before the load, because LoadText hands options_ to the engine and the first
  // error comes while the page loads.
  options_.scriptErrors = [&errors](const PageScriptError &error) { errors.push_back(error); };
  LoadText(
      "<html><body><p id='a'>no</p><p id='b'>no</p>\n"
      "<script>\n"
      "document.getElementById('a').textContent = 'yes';\n"
      "nothing.here();\n"
      "</script><script>document.getElementById('b').textContent = 'yes';</script>\n"
      "<button id='go' onclick='document.write(1)'>Go</button></body></html>");
  EXPECT_EQ(u"yes", Text(u"a"));
  EXPECT_EQ(u"yes", Text(u"b")) << "the next script ran";
  ASSERT_EQ(1u, errors.size());
  EXPECT_EQ(u"about:blank", errors[0].file);
  EXPECT_EQ(4, errors[0].line);
  EXPECT_EQ(u"ReferenceError: identifier 'nothing' undefined", errors[0].message);
  // An error in a handler after the load reaches the same callback and does not come back as a
  // failed call.
  Call(Element(u"go").Get(), u"click");
  ASSERT_EQ(2u, errors.size());
  EXPECT_EQ(u"Error: document.write is not supported by the built-in engine.", errors[1].message)
      << "an unsupported call says what it was";
}

TEST_F(PageScriptsTest, ScriptFilesComeFromThePagesFolderOnly) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // files.
  const auto folder =
      std::filesystem::temp_directory_path() / ("qx-page-scripts-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "page" / "lib");
  // The stream is a temporary and closes at the end of the statement, so the file is complete on
  // disk before the page is loaded.
  std::ofstream(folder / "page" / "lib" / "inside.js")
      << "document.getElementById('a').textContent = 'inside';";
  std::ofstream(folder / "outside.js") << "document.getElementById('b').textContent = 'outside';";
  // Three sources: one below the page's folder, one a level above it that does exist, and one
  // absolute path. As outside.js is there and would write to "b", an empty "b" shows that it was
  // refused and not merely missing.
  std::ofstream(folder / "page" / "index.html")
      << "<html><body><p id='a'></p><p id='b'></p><script src='lib/inside.js'></script>"
         "<script src='../outside.js'></script><script src='/etc/passwd'></script></body></html>";
  std::vector<WString> errors;
  options_.scriptErrors = [&errors](const PageScriptError &error) { errors.push_back(error.message); };
  // Calls the engine directly because Load looks for its files under QX_ENGINE_PAGES only.
  page_ = builtin::BuiltinEngine().LoadFile(folder / "page" / "index.html", options_);
  EXPECT_EQ(u"inside", Text(u"a"));
  EXPECT_EQ(u"", Text(u"b")) << "a script outside the page's folder ran";
  // The message repeats the source as the page wrote it, not the resolved path, and the refusals
  // come in document order.
  EXPECT_EQ((std::vector<WString>{u"The script ../outside.js cannot be loaded from the page's folder.",
                                  u"The script /etc/passwd cannot be loaded from the page's folder."}),
            errors);
  std::filesystem::remove_all(folder);
}

TEST_F(PageScriptsTest, AUserClickComesAsPressFocusReleaseClickAndBubbles) {
  // Field and box listen for the same four events, so the trace shows both the order of the events
  // and which of them travel up to the parent.
  LoadScripted(
      "<div id='box'><input id='field'></div><p id='seen'></p><script>"
      "var seen = [];"
      "function note(what) { return function (e) { seen.push(what + ':' + e.type);"
      "  document.getElementById('seen').textContent = seen.join(' '); }; }"
      "['mousedown', 'focus', 'mouseup', 'click'].forEach(function (t) {"
      "  document.getElementById('field').addEventListener(t, note('field'));"
      "  document.getElementById('box').addEventListener(t, note('box')); });"
      "</script>");
  ClickOn(u"field");
  // Seven entries for four events: three are seen by field and then box, while focus has the
  // field's entry alone.
  EXPECT_EQ(u"field:mousedown box:mousedown field:focus field:mouseup box:mouseup field:click box:click",
            Text(u"seen"))
      << "focus does not bubble";
}

TEST_F(PageScriptsTest, APreventedClickLeavesCheckBoxesAndRadioGroupsAsTheyWere) {
  // The click is prevented in two ways, by an inline handler returning false and by preventDefault
  // in a listener. The third box is left free, to show that an ordinary click still works.
  LoadScripted(
      "<input type='checkbox' id='box' onclick='return false'>"
      "<input type='radio' name='r' id='one' checked><input type='radio' name='r' id='two'>"
      "<input type='checkbox' id='free'><p id='seen'></p><script>"
      "document.getElementById('two').addEventListener('click', function (e) { e.preventDefault(); });"
      "document.getElementById('free').addEventListener('change', function () {"
      "  document.getElementById('seen').textContent = 'changed ' + this.checked; });"
      "</script>");
  ClickOn(u"box");
  EXPECT_EQ(VARIANT_FALSE, Get(Element(u"box").Get(), u"checked").boolVal);
  ClickOn(u"two");
  // Preventing the click on "two" has to restore "one" as well, since choosing one radio button of
  // a group unchecks the other.
  EXPECT_EQ(VARIANT_TRUE, Get(Element(u"one").Get(), u"checked").boolVal) << "the group is put back";
  EXPECT_EQ(VARIANT_FALSE, Get(Element(u"two").Get(), u"checked").boolVal);
  // Uses the object's own click method instead of the mouse, and the change event has already run
  // when the call returns, as there is no Settle before the check.
  Call(Element(u"free").Get(), u"click");
  EXPECT_EQ(u"changed true", Text(u"seen")) << "a click not prevented toggles, then tells the change";
}

TEST_F(PageScriptsTest, KeysComeAroundTheirEffectAndChangeComesOnCommit) {
  // Each entry is the event, its key if it has one, and the box's value at that moment, so the
  // trace tells whether an event came before or after the text changed.
  LoadScripted(
      "<input id='field'><input id='other'><p id='seen'></p><script>"
      "var seen = [];"
      "['keydown', 'keypress', 'input', 'keyup', 'change'].forEach(function (t) {"
      "  document.getElementById('field').addEventListener(t, function (e) {"
      "    seen.push(t + (e.key ? '=' + e.key : '') + '/' + this.value);"
      "    if (t === 'keydown' && e.key === 'x') e.preventDefault();"
      "    document.getElementById('seen').textContent = seen.join(' '); }); });"
      "</script>");
  page().FocusElement(IdOf(u"field"));
  page().Keys(u"ax");
  Settle();
  // For "a" the value is still empty at keydown and keypress and is "a" from input on. For "x" the
  // prevented keydown drops keypress and input, but keyup still comes.
  EXPECT_EQ(u"keydown=a/ keypress=a/ input/a keyup=a/a keydown=x/a keyup=x/a", Text(u"seen"))
      << "a prevented keydown types nothing";
  // The trace keeps growing, so the later checks compare only its end. The lengths passed are
  // those of the expected texts, 39 and 21 characters, leading space included; std::min keeps a
  // shorter trace from wrapping the unsigned subtraction.
  const auto tail = [this](std::size_t length) {
    const WString seen = Text(u"seen");
    return seen.substr(seen.size() - std::min(length, seen.size()));
  };
  page().Keys(u"[Enter]");
  Settle();
  EXPECT_EQ(u" keydown=Enter/a change/a keyup=Enter/a", tail(39)) << "Enter commits the box";
  page().Keys(u"b");
  Settle();
  page().FocusElement(IdOf(u"other"));
  // Enter has already committed "a", so this second change stands for the "b" typed since. It
  // comes within FocusElement itself, with no Settle needed.
  EXPECT_EQ(u" keyup=b/ab change/ab", tail(21)) << "leaving the box commits it";
}

TEST_F(PageScriptsTest, TimersRunOnTheRunsClock) {
  LoadScripted(
      "<p id='late'>waiting</p><p id='ticks'>0</p><script>"
      "setTimeout(function () { document.getElementById('late').textContent = 'there'; }, 500);"
      "var ticks = 0, t = setInterval(function () {"
      "  document.getElementById('ticks').textContent = String(++ticks); if (ticks === 3) clearInterval(t); "
      "}, 100);"
      "</script>");
  // Stops one millisecond short of the timeout. The interval has fired at 100, 200 and 300 by then
  // and cleared itself on the third tick, so "ticks" is already 3 while "late" still waits.
  Sleep(499);
  EXPECT_EQ(u"waiting", Text(u"late"));
  EXPECT_EQ(u"3", Text(u"ticks"));
  Sleep(1);
  EXPECT_EQ(u"there", Text(u"late"));
  // Room for ten more ticks, had the interval not been cleared.
  Sleep(1000);
  EXPECT_EQ(u"3", Text(u"ticks")) << "the cleared interval stopped";
}

TEST_F(PageScriptsTest, DialogsWaitForTheTestsAnswer) {
  LoadScripted(
      "<button id='ask' onclick=\"var a = confirm('Sure?'); var n = prompt('Name:', 'Guest');"
      " alert('Bye'); document.getElementById('said').textContent = a + ' ' + n;\">Ask</button>"
      "<p id='said'>nothing</p>");
  // The call returns while the handler is still held at confirm. Each CloseDialog then lets the
  // script run on to its next dialog, which is open as soon as CloseDialog returns.
  Call(Element(u"ask").Get(), u"click");
  ASSERT_NE(nullptr, page().Dialog());
  EXPECT_EQ(DialogKind::kConfirm, page().Dialog()->kind);
  EXPECT_EQ(u"Sure?", page().Dialog()->message);
  page().CloseDialog(false);
  ASSERT_NE(nullptr, page().Dialog());
  EXPECT_EQ(DialogKind::kPrompt, page().Dialog()->kind);
  EXPECT_EQ(u"Guest", page().Dialog()->value);
  // Replaces the prompt's default "Guest"; accepting the dialog then hands "Ada" to the script,
  // while the refused confirm gave it false.
  page().SetDialogValue(u"Ada");
  page().CloseDialog(true);
  ASSERT_NE(nullptr, page().Dialog());
  EXPECT_EQ(DialogKind::kAlert, page().Dialog()->kind);
  EXPECT_EQ(u"nothing", Text(u"said")) << "the handler waits for the alert";
  page().CloseDialog(true);
  EXPECT_EQ(nullptr, page().Dialog());
  EXPECT_EQ(u"false Ada", Text(u"said"));
}

TEST_F(PageScriptsTest, APageClosedWhileItsScriptWaitsForADialogGoesAway) {
  // The alert is raised while the page loads, so the load has to return with the script held
  // halfway.
  LoadScripted("<script>alert('Welcome'); document.title = 'never';</script>");
  ASSERT_NE(nullptr, page().Dialog());
  page_.reset();  // the fixture's lock count check follows
}

// Counts the two kinds of notice separately, so a test can tell a change in the set of elements
// from a change of content alone.
struct ElementsWatch : PageObserver {
  int elements = 0;
  int content = 0;
  void ElementsChanged() override { ++elements; }
  void ContentChanged() override { ++content; }
};

TEST_F(PageScriptsTest, ElementsAddedOrRetypedAreToldApartFromContentChanges) {
  LoadScripted(
      "<ul id='list'></ul><input id='field'><p id='text'>a</p><script>"
      "function grow() { var li = document.createElement('li'); li.textContent = 'x';"
      "  document.getElementById('list').appendChild(li); }"
      "function retype() { document.getElementById('field').type = 'checkbox'; }"
      "function write() { document.getElementById('text').firstChild.data = 'b'; }"
      "function unattached() { document.createElement('div').appendChild(document.createElement('span')); }"
      "</script><button id='grow' onclick='grow()'></button><button id='retype' onclick='retype()'></button>"
      "<button id='write' onclick='write()'></button><button id='unattached' "
      "onclick='unattached()'></button>");
  struct Case {
    const char16_t *button;
    int elements;
  };
  // "grow" counts once although it makes the item, fills it and appends it: only the append
  // touches the page's tree. Retyping the input counts as a change of elements too, while new text
  // and a tree never attached do not.
  const Case cases[] = {{u"grow", 1}, {u"retype", 1}, {u"write", 0}, {u"unattached", 0}};
  for (const Case &c : cases) {
    ElementsWatch watch;
    // The watch lives for one round of the loop, so it has to be removed before the round ends, or
    // the page would keep an observer that is gone.
    page().AddObserver(watch);
    Call(Element(c.button).Get(), u"click");
    page().RemoveObserver(watch);
    EXPECT_EQ(c.elements, watch.elements) << std::string(c.button, c.button + 6);
    // Holds for all four cases, the unattached one included: content notices are the wider kind.
    EXPECT_LT(0, watch.content);
  }
  const auto elements = page().Elements();
  EXPECT_EQ(1, std::count_if(
                   elements.begin(), elements.end(),
                   [](const ElementEntry &e) { return TextOf(Get(e.object.Get(), u"tagName")) == u"LI"; }))
      << "the new item is an element of the page, and the detached ones are not";
}

TEST_F(PageScriptsTest, HiddenElementsHaveNoBoxAndTakeNoClick) {
  // Two of the boxes get their state from a parent, "inside" from display and "faint" from
  // visibility, and "inline" from its own style; "shown" is the control.
  LoadScripted(
      "<style>.gone { display: none } #ghost { visibility: hidden }</style>"
      "<div class='gone'><input type='checkbox' id='inside'></div>"
      "<input type='checkbox' id='inline' style='display:none'>"
      "<div id='ghost'><input type='checkbox' id='faint'></div>"
      "<input type='checkbox' id='shown'>");
  EXPECT_TRUE(BoxOf(u"inside").Empty());
  EXPECT_TRUE(BoxOf(u"inline").Empty());
  EXPECT_FALSE(BoxOf(u"faint").Empty()) << "a hidden element keeps its place";
  // The box of "faint" still has a centre to aim at, but hit-testing there answers something else,
  // which is why the click below leaves it unchecked.
  EXPECT_NE(IdOf(u"faint"), page().ElementAt(CentreOf(u"faint")));
  ClickOn(u"faint");
  EXPECT_EQ(VARIANT_FALSE, Get(Element(u"faint").Get(), u"checked").boolVal);
  ClickOn(u"shown");
  EXPECT_EQ(VARIANT_TRUE, Get(Element(u"shown").Get(), u"checked").boolVal);
}

}  // namespace
}  // namespace qx::host::engine::testing
