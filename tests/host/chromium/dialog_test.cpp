// Dialogs in the real browser: a page's own dialog opened by a click leaves
// the browser answering, shows as the page's dialog, and the page's script
// goes on with what the test wrote into it; an element that asks the host
// for a dialog shows one as on the built-in engine.
#include "chromium_test.h"
#include "qxcom/utf8.h"

namespace qx::host::engine::testing {
namespace {

// The button writes what its dialog answered into #answer.
std::string PageAsking(const char *call) {
  return std::string(R"html(<!DOCTYPE html><html><body>
<button id="ask" style="width:200px;height:40px"
  onclick="document.getElementById('answer').textContent = String()html") +
         call + R"html()">Ask</button>
<p id="answer">none yet</p></body></html>)html";
}

TEST_F(ChromiumTest, APagesDialogIsShownAndAnsweredWithWhatTheTestWrote) {
  struct Case {
    const char *name;
    const char *call;
    DialogKind kind;
    const char16_t *message;
    const char16_t *initial;
    bool accept;
    const char16_t *answer;
  };
  const Case cases[] = {
      {"a prompt accepted", "prompt('Your name?', 'Ann')", DialogKind::kPrompt, u"Your name?", u"Ann", true,
       u"Bea"},
      {"a prompt dismissed", "prompt('Your name?', 'Ann')", DialogKind::kPrompt, u"Your name?", u"Ann", false,
       u"null"},
      {"a confirm accepted", "confirm('Order now?')", DialogKind::kConfirm, u"Order now?", u"", true,
       u"true"},
      {"a confirm dismissed", "confirm('Order now?')", DialogKind::kConfirm, u"Order now?", u"", false,
       u"false"},
      {"an alert", "alert('Sold out')", DialogKind::kAlert, u"Sold out", u"", true, u"undefined"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Load(PageAsking(c.call));
    ClickAt(CentreOf(IdOf(u"ask")));
    const PageDialog *dialog = page_->Dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(c.kind, dialog->kind);
    EXPECT_EQ(WString(c.message), dialog->message);
    EXPECT_EQ(WString(c.initial), dialog->value);
    // The page's scripts wait for the answer: the page answers no question meanwhile, at once.
    EXPECT_TRUE(page_->Elements().empty());
    // Its document, asked meanwhile, fails the question and throws nothing.
    const qx::com::ComPtr<IDispatch> document = page_->Document();
    ASSERT_TRUE(document);
    LPOLESTR title = const_cast<LPOLESTR>(OLESTR("title"));
    DISPID id = 0;
    EXPECT_TRUE(FAILED(document->GetIDsOfNames(IID_NULL, &title, 1, 0, &id)));
    page_->SetDialogValue(u"Bea");
    page_->CloseDialog(c.accept);
    Settle();
    EXPECT_FALSE(page_->Dialog());
    EXPECT_EQ(WString(c.answer), TextOf(Get(Element(u"answer").Get(), u"textContent")));
  }
}

TEST_F(ChromiumTest, AnElementThatAsksTheHostForADialogShowsOne) {
  Load(R"(<!DOCTYPE html><html><body>
<button id="note" style="width:200px;height:40px" data-dialog="prompt" data-message="A note:"
  data-value="Happy birthday"><b id="inside">Add a note</b></button></body></html>)");
  ClickAt(CentreOf(IdOf(u"inside")));
  const PageDialog *dialog = page_->Dialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(DialogKind::kPrompt, dialog->kind);
  EXPECT_EQ(u"A note:", dialog->message);
  EXPECT_EQ(u"Happy birthday", dialog->value);
  page_->SetDialogValue(u"Enjoy the tea");
  page_->CloseDialog(true);
  ASSERT_TRUE(page_->LastDialogOutcome());
  EXPECT_TRUE(page_->LastDialogOutcome()->accepted);
  EXPECT_EQ(u"Enjoy the tea", page_->LastDialogOutcome()->value);
  // The page is answered by the host alone, and takes input again.
  ClickAt(CentreOf(IdOf(u"note")));
  EXPECT_TRUE(page_->Dialog());
}

}  // namespace
}  // namespace qx::host::engine::testing
