/*
 * Checks where WriteLogEntry sends an entry and what text it carries. Each test first arranges the
 * substitute host, since its states, scheme and options bear on the call, then compares the log
 * entries, the shown messages or the thread's error description. With a log, the additional text
 * is followed by the rendered forms of the tested object; without one, the kind decides between a
 * message, an error object and nothing. The last test goes through LogAction of the stub, which
 * also depends on its LogActions value.
 */
#include <gtest/gtest.h>

#include "framework/log/write_log_entry.h"
#include "host/syntax/rendering_scheme.h"
#include "qxtest/host_fixture.h"
#include "syntax_stub.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::WString;
using qx::host::LogEntryKind;

// {63CE614F-7E70-45FF-8635-E9A86B0F7750}
constexpr GUID kDefaultSchemeOption = {
    0x63CE614F, 0x7E70, 0x45FF, {0x86, 0x35, 0xE9, 0xA8, 0x6B, 0x0F, 0x77, 0x50}};

class WriteLogEntryTest : public HostFixture {
 protected:
  // A tested object whose forms render as browser("chrome").page(1) and
  // button("OK"), either of them left out on request.
  ComPtr<IqxControlSyntax> TestedObject(bool withFull, bool withOwn) {
    auto *stub = qx::com::CreateObject<SyntaxStub>();
    ComPtr<IqxControlSyntax> object(stub);
    ComPtr<IqxSyntaxObject> full, own;
    if (withFull) {
      auto page = Host().Syntax().MakeElement({OLESTR("page"), {LONG{1}}});
      auto browser = Host().Syntax().MakeElement({OLESTR("browser"), {WString(OLESTR("chrome"))}});
      // Linking page to browser as its parent step makes the full form come out as the whole path,
      // though only page is handed on.
      EXPECT_EQ(page->SetParentStep(browser.Get()), S_OK);
      full = ComPtr<IqxSyntaxElement>(page.Get()).Query<IqxSyntaxObject>();
    }
    if (withOwn) own = SyntaxOf(Host(), {OLESTR("button"), {WString(OLESTR("OK"))}});
    stub->SetForms(full, own);
    return object;
  }

  const qx::host::LogEntry &OnlyEntry() {
    EXPECT_EQ(Host().Log().Entries().size(), 1u);
    return Host().Log().Entries().front();
  }

  // Gives the same answer as the "no test running" case below, which by itself is enough to keep
  // entries out of the log.
  void MakeLogUnavailable() { Host().States().SetAnswer(qx::host::kTestRunState, GUID_NULL); }
};

// The first character decides the format: a text that starts with an angle bracket is written as
// HTML, one with a space before the bracket as plain text. The format also picks the kind of line
// break. The own form comes first and the full form follows in parentheses; a full form alone has
// none.
TEST_F(WriteLogEntryTest, TestedObjectParagraphFollowsTheAdditionalText) {
  struct Case {
    const char *name;
    const OLECHAR *additional;
    bool full, own;
    const OLECHAR *written;
    bool html;
  } cases[] = {
      {"HTML, both forms", OLESTR("<b>3 items</b>"), true, true,
       OLESTR(
           "<b>3 items</b><br /><br />Tested object:<br />button(\"OK\")<br />(browser(\"chrome\").page(1))"),
       true},
      {"plain, both forms", OLESTR("3 items"), true, true,
       OLESTR("3 items\r\n\r\nTested object:\r\nbutton(\"OK\")\r\n(browser(\"chrome\").page(1))"), false},
      {"empty, both forms", OLESTR(""), true, true,
       OLESTR("Tested object:\r\nbutton(\"OK\")\r\n(browser(\"chrome\").page(1))"), false},
      {"HTML, own form only", OLESTR("<i>x</i>"), false, true,
       OLESTR("<i>x</i><br /><br />Tested object:<br />button(\"OK\")"), true},
      {"plain, full form only", OLESTR("x"), true, false,
       OLESTR("x\r\n\r\nTested object:\r\nbrowser(\"chrome\").page(1)"), false},
      {"no forms", OLESTR("<p>x"), false, false, OLESTR("<p>x"), true},
      {"angle bracket not first", OLESTR(" <b>x</b>"), false, true,
       OLESTR(" <b>x</b>\r\n\r\nTested object:\r\nbutton(\"OK\")"), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // OnlyEntry expects exactly one entry, so the one of the case before must go.
    Host().Log().Clear();
    ComPtr<IqxControlSyntax> object = TestedObject(c.full, c.own);
    EXPECT_EQ(WriteLogEntry(object.Get(), ekAction, OLESTR("The button was clicked."), c.additional), S_OK);
    const auto &entry = OnlyEntry();
    EXPECT_EQ(entry.kind, LogEntryKind::kAction);
    EXPECT_EQ(entry.Text(), OLESTR("The button was clicked."));
    EXPECT_EQ(entry.AdditionalText(), c.written);
    EXPECT_EQ(entry.plainText, !c.html);
    EXPECT_EQ(entry.priority, 300);
    EXPECT_EQ(entry.folder, -1);
    EXPECT_EQ(entry.picture.vt, VT_EMPTY);
  }
}

TEST_F(WriteLogEntryTest, EachKindGoesToItsLogOperation) {
  for (LONG kind : {ekMessage, ekWarning, ekError, ekAction}) {
    EXPECT_EQ(WriteLogEntry(nullptr, kind, OLESTR("text"), OLESTR("")), S_OK);
  }
  // 5 is none of the four kinds: the call succeeds and writes nothing, so five calls leave four
  // entries.
  EXPECT_EQ(WriteLogEntry(nullptr, 5, OLESTR("text"), OLESTR("")), S_OK);
  std::vector<LogEntryKind> kinds;
  for (const auto &entry : Host().Log().Entries()) kinds.push_back(entry.kind);
  EXPECT_EQ(kinds, (std::vector<LogEntryKind>{LogEntryKind::kMessage, LogEntryKind::kWarning,
                                              LogEntryKind::kError, LogEntryKind::kAction}));
}

// The quotes show which scheme was used: VBScript gives button("OK"), DelphiScript button('OK').
// In the first write the host's current scheme wins over the option; in the second there is no
// current scheme, so the one named by the option is used.
TEST_F(WriteLogEntryTest, SchemeComesFromTheHostOrElseFromTheOption) {
  ComPtr<IqxControlSyntax> object = TestedObject(false, true);
  Host().Syntax().SetCurrentScheme(qx::host::kVBScriptScheme);
  Host().Options().Set(kDefaultSchemeOption, qx::com::Variant::Text(OLESTR("DelphiScript")));
  EXPECT_EQ(S_OK, WriteLogEntry(object.Get(), ekMessage, OLESTR("m"), OLESTR("")));

  Host().Syntax().SetCurrentScheme(GUID_NULL);
  EXPECT_EQ(S_OK, WriteLogEntry(object.Get(), ekMessage, OLESTR("m"), OLESTR("")));

  // Scheme names compare exactly; no match passes the all-zero scheme,
  // which this host renders in its default scheme.
  Host().Options().Set(kDefaultSchemeOption, qx::com::Variant::Text(OLESTR("delphiscript")));
  EXPECT_EQ(S_OK, WriteLogEntry(object.Get(), ekMessage, OLESTR("m"), OLESTR("")));

  const auto &entries = Host().Log().Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].AdditionalText(), OLESTR("Tested object:\r\nbutton(\"OK\")"));
  EXPECT_EQ(entries[1].AdditionalText(), OLESTR("Tested object:\r\nbutton('OK')"));
  EXPECT_EQ(entries[2].AdditionalText(), OLESTR("Tested object:\r\nbutton(\"OK\")"));
  const auto renders = Host().Calls().CallsTo("Syntax");
  ASSERT_FALSE(renders.empty());
  EXPECT_EQ(renders.back().slot, 16);
  // A GUID in braces is 38 characters long: 32 digits, 4 hyphens and 2 braces. What follows it in
  // the recorded arguments is not compared.
  EXPECT_EQ(renders.back().arguments.substr(0, 38), "{00000000-0000-0000-0000-000000000000}");
}

TEST_F(WriteLogEntryTest, WithoutALogMessagesAreShownErrorsBecomeErrorObjectsTheRestIsDropped) {
  MakeLogUnavailable();
  ComPtr<IqxControlSyntax> object = TestedObject(true, true);

  // Text and additional text are joined by a line break. The tested object's forms are left out
  // here, though the object has both.
  EXPECT_EQ(WriteLogEntry(object.Get(), ekMessage, OLESTR("Already checked."), OLESTR("details")), S_OK);
  EXPECT_EQ(Host().Messages().Shown(),
            (std::vector<qx::host::ShownMessage>{{OLESTR("Already checked.\r\ndetails"), 0, OLESTR("")}}));
  EXPECT_EQ(TakeThreadErrorDescription(), OLESTR(""));

  EXPECT_EQ(WriteLogEntry(object.Get(), ekError, OLESTR("Failed."), OLESTR("why")), E_FAIL);
  EXPECT_EQ(TakeThreadErrorDescription(), OLESTR("Failed.\r\nwhy"));
  // With no additional text the line break goes too.
  EXPECT_EQ(WriteLogEntry(object.Get(), ekError, OLESTR("Failed."), OLESTR("")), E_FAIL);
  EXPECT_EQ(TakeThreadErrorDescription(), OLESTR("Failed."));

  for (LONG kind : {ekWarning, ekAction}) {
    EXPECT_EQ(WriteLogEntry(object.Get(), kind, OLESTR("dropped"), OLESTR("")), S_OK);
    EXPECT_EQ(TakeThreadErrorDescription(), OLESTR(""));
  }
  EXPECT_EQ(Host().Messages().Shown().size(), 1u);
  EXPECT_TRUE(Host().Log().Entries().empty());
}

// Each later case changes one condition of the first, so all three are needed for an entry: a
// running test, a log that is not suppressed and a Log object.
TEST_F(WriteLogEntryTest, TheLogIsThereOnlyInTheRightHostStates) {
  struct Case {
    const char *name;
    GUID testRun;
    GUID logState;
    bool logObject;
    bool written;
  } cases[] = {
      {"test running, log taking entries", qx::host::kTestRunning, GUID_NULL, true, true},
      {"no test running", GUID_NULL, GUID_NULL, true, false},
      {"log suppressed", qx::host::kTestRunning, qx::host::kLogSuppressed, true, false},
      {"no Log object", qx::host::kTestRunning, GUID_NULL, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Host().Log().Clear();
    Host().States().SetAnswer(qx::host::kTestRunState, c.testRun);
    Host().States().SetAnswer(qx::host::kLogState, c.logState);
    // The object is not put back, so this case has to stay last; a case after it would find no Log
    // object either.
    if (!c.logObject) Host().Scripts().Remove(OLESTR("Log"));
    (void)WriteLogEntry(nullptr, ekWarning, OLESTR("w"), OLESTR(""));
    EXPECT_EQ(Host().Log().Entries().size(), c.written ? 1u : 0u);
  }
}

TEST_F(WriteLogEntryTest, WithoutAStateQueryThereIsNoLog) {
  Host().RemoveService(__uuidof(IqxStateQuery));
  // When the states cannot be queried the log counts as unavailable, and an error ends as it does
  // without a running test: E_FAIL, with its text as the error description.
  EXPECT_EQ(WriteLogEntry(nullptr, ekError, OLESTR("e"), OLESTR("")), E_FAIL);
  EXPECT_TRUE(Host().Log().Entries().empty());
  EXPECT_EQ(TakeThreadErrorDescription(), OLESTR("e"));
}

TEST_F(WriteLogEntryTest, LogActionWritesOnlyWhileLogActionsIsOne) {
  auto *stub = qx::com::CreateObject<SyntaxStub>();
  ComPtr<IqxCtrlBase> object(stub);
  // 1 is the one value of the three that writes; 2 shows that being nonzero is not enough.
  for (LONG logActions : {1, 0, 2}) {
    object->put_LogActions(logActions);
    stub->LogAction(OLESTR("The item was selected."), OLESTR(""));
  }
  ASSERT_EQ(Host().Log().Entries().size(), 1u);
  EXPECT_EQ(Host().Log().Entries()[0].kind, LogEntryKind::kAction);
  EXPECT_EQ(Host().Log().Entries()[0].Text(), OLESTR("The item was selected."));
}

}  // namespace
}  // namespace qxOpenAppHook::testing
