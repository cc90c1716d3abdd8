#include <gtest/gtest.h>

#include "framework/errors/report_invoke_error.h"
#include "qxcom/bstr.h"
#include "qxcom/utf8.h"
#include "qxidentifiers.h"
#include "simple_controls_fixture.h"
#include "webcontrols/textbox/web_control_text_box.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Bstr;
using qx::com::Variant;
using qx::com::WString;
using qx::host::LogEntryKind;

const WString kTruncatedMessage =
    OLESTR("The text specified in the edit box has been truncated, since it was too long.");
// A delay between events long enough to show as a progress indication.

class TextBoxTest : public SimpleControlsTest {
 protected:
  // The host exists only after the base setup, so the delay option is set second. With it, a
  // SetText that waits moves the clock by 500 ms and leaves an indication.
  void SetUp() override {
    SimpleControlsTest::SetUp();
    Host().Options().Set(qx::contract::kDelayBetweenEventsOption, Variant::Int(kDelay));
  }
  CqxWebControlTextBox *TextBox(LONG maxLength, bool readOnly = false) {
    Attribute(OLESTR("readOnly"), Variant::Bool(readOnly));
    Attribute(OLESTR("maxLength"), Variant::Int(maxLength));
    // The starting text differs from the texts the tests enter, so a store that did not happen
    // shows up as 'before'.
    value_ = Attribute(OLESTR("value"), Variant::Text(OLESTR("before")));
    return Make<CqxWebControlTextBox>();
  }
  WString Value() { return WString(Element().ValueOf(value_).bstrVal); }

 private:
  DISPID value_ = DISPID_UNKNOWN;
};

TEST_F(TextBoxTest, ATextLongerThanTheMaximumIsStoredCutAndWarnedAboutWithoutAnActionEntry) {
  const WString sixCharacters = OLESTR("abcdef");
  const WString details = OLESTR(
      "The editor cannot contain more than 3 symbols.\nThe text 'abcdef' has been truncated to 'abc'.");
  const struct {
    const char *member;
    HRESULT (*call)(CqxWebControlTextBox *, BSTR);
  } members[] = {
      {"wText", [](CqxWebControlTextBox *box, BSTR text) { return box->put_wText(text); }},
      {"SetText", [](CqxWebControlTextBox *box, BSTR text) { return box->SetText(text); }},
  };
  qx::host::NotificationTarget &target = Host().ObjectUse().AddTarget(7);
  Host().Playback().SetCurrentObject(7);
  for (const auto &member : members) {
    SCOPED_TRACE(member.member);
    Host().Log().Clear();
    const DWORD start = GetTickCount();
    const size_t notices = target.ActionNotices().size();
    CqxWebControlTextBox *box = TextBox(3);

    EXPECT_EQ(member.call(box, Bstr(sixCharacters).Get()), S_OK);

    EXPECT_EQ(Value(), OLESTR("abc"));
    EXPECT_EQ(Logged(), (std::vector<LoggedEntry>{{LogEntryKind::kWarning, kTruncatedMessage, details}}));
    EXPECT_EQ(GetTickCount(), start) << "no delay between events follows";
    // The action's text input was announced before the text was cut.
    EXPECT_EQ(target.ActionNotices().size() - notices, member.member == std::string("SetText") ? 1u : 0u);
  }
}

TEST_F(TextBoxTest, AMaximumLengthOfZeroOrOfAllBitsOrNotBelowTheLengthKeepsTheWholeText) {
  // The length counts UTF-16 code units: the emoji is two of them.
  const WString text = OLESTR("\U0001F600abcd");
  const struct {
    LONG maxLength;
    const OLECHAR *stored;
  } cases[] = {
      {0, text.c_str()}, {-1, text.c_str()}, {6, text.c_str()}, {7, text.c_str()}, {3, OLESTR("\U0001F600a")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.maxLength);
    Host().Log().Clear();
    CqxWebControlTextBox *box = TextBox(c.maxLength);

    EXPECT_EQ(box->put_wText(Bstr(text).Get()), S_OK);

    EXPECT_EQ(Value(), c.stored);
    // This compares contents, so the rows that point at the text itself count as uncut.
    const bool cut = c.stored != text;
    EXPECT_EQ(Logged().size(), cut ? 1u : 0u) << "a warning only for a cut text";
  }
}

TEST_F(TextBoxTest, SetTextTellsTheHostOfTheTextInputThenStoresLogsAndWaitsTheDelay) {
  qx::host::NotificationTarget &target = Host().ObjectUse().AddTarget(7);
  // The playback's current object and the target carry the same number, 7, which is how the notice
  // finds this target.
  Host().Playback().SetCurrentObject(7);
  CqxWebControlTextBox *box = TextBox(10);

  EXPECT_EQ(box->SetText(Bstr(OLESTR("hello")).Get()), S_OK);

  EXPECT_EQ(Value(), OLESTR("hello"));
  EXPECT_EQ(target.ActionNotices(), (std::vector<qx::host::ActionNotice>{{nullptr, -1, -1, 1}}));
  EXPECT_EQ(Logged(), (std::vector<LoggedEntry>{{LogEntryKind::kAction,
                                                 OLESTR("The text 'hello' was entered in the text editor."),
                                                 OLESTR("")}}));
  // The delay is the only indication: storing the text needs no wait for a state change.
  EXPECT_EQ(Indications(), std::vector<WString>{kDelayMessage});
  Bstr read;
  EXPECT_EQ(box->get_wText(read.Out()), S_OK);
  EXPECT_EQ(read.Str(), OLESTR("hello"));
}

TEST_F(TextBoxTest, APasswordInputsTextIsEnteredButLoggedAsThePlaceholder) {
  const struct {
    const OLECHAR *type;
    const OLECHAR *logged;
  } cases[] = {
      {OLESTR("password"), OLESTR("The text '(secret)' was entered in the text editor.")},
      {OLESTR("text"), OLESTR("The text 'Hunter2' was entered in the text editor.")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(qx::com::ToUtf8(c.type));
    Host().Log().Clear();
    Attribute(OLESTR("type"), Variant::Text(c.type));
    CqxWebControlTextBox *box = TextBox(10);

    EXPECT_EQ(box->SetText(Bstr(OLESTR("Hunter2")).Get()), S_OK);

    EXPECT_EQ(Value(), OLESTR("Hunter2"));
    EXPECT_EQ(Logged(), (std::vector<LoggedEntry>{{LogEntryKind::kAction, c.logged, OLESTR("")}}));
  }
}

TEST_F(TextBoxTest, AReadOnlyTextBoxRefusesSetTextButNotTheProperty) {
  qx::host::NotificationTarget &target = Host().ObjectUse().AddTarget(7);
  Host().Playback().SetCurrentObject(7);
  CqxWebControlTextBox *box = TextBox(0, true);

  EXPECT_EQ(box->SetText(Bstr(OLESTR("hello")).Get()), kErrorAlreadyReported);

  EXPECT_EQ(TakeThreadErrorDescription(),
            OLESTR("Error\r\nFailed to enter text in the edit box, since it is read-only.\r\n"));
  EXPECT_EQ(Value(), OLESTR("before"));
  // The read-only check comes before the notice, so the host hears nothing of an input that did
  // not take place.
  EXPECT_TRUE(target.ActionNotices().empty());

  // The property ignores the read-only attribute and stores the text, and like the refusal before
  // it, it leaves no log entry.
  EXPECT_EQ(box->put_wText(Bstr(OLESTR("hello")).Get()), S_OK);
  EXPECT_EQ(Value(), OLESTR("hello"));
  EXPECT_TRUE(Logged().empty());
}

TEST_F(TextBoxTest, ADisabledTextBoxRefusesSetTextButNotTheProperty) {
  CqxWebControlTextBox *box = TextBox(0);
  ControlNode().SetEnabled(false);

  EXPECT_EQ(box->SetText(Bstr(OLESTR("hello")).Get()), kErrorAlreadyReported);
  EXPECT_EQ(TakeThreadErrorDescription(),
            OLESTR("Error\r\nUnable to perform the action because the control is disabled.\r\n"));
  EXPECT_EQ(Value(), OLESTR("before"));

  EXPECT_EQ(box->put_wText(Bstr(OLESTR("hello")).Get()), S_OK);
  EXPECT_EQ(Value(), OLESTR("hello"));
}

}  // namespace
}  // namespace qxOpenAppHook::testing
