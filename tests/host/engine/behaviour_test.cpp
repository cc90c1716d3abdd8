// Clicks, keys and unloading on the page: check boxes and radio groups,
// typing with maxLength, pages that go away, page dialogs.
#include "engine_test.h"

namespace qx::host::engine::testing {
namespace {

class BehaviourTest : public EngineTest {
 protected:
  // VARIANT_TRUE is -1, so the flag is compared with VARIANT_FALSE and not with 1.
  bool Checked(const WString &id) { return Get(Element(id).Get(), u"checked").boolVal != VARIANT_FALSE; }
  WString Value(const WString &id) { return TextOf(Get(Element(id).Get(), u"value")); }
};

// Counts the calls instead of setting a flag, so that a page reporting its unloading twice would
// fail the test.
struct UnloadWatch : PageObserver {
  void Unloaded(const WString &to) override {
    ++count;
    target = to;
  }
  int count = 0;
  WString target;
};

TEST_F(BehaviourTest, CheckBoxesToggleAndRadioGroupsKeepOneChecked) {
  Load();
  ClickOn(u"gift");
  EXPECT_TRUE(Checked(u"gift"));
  ClickOn(u"gift");
  EXPECT_FALSE(Checked(u"gift"));

  ClickOn(u"courier");
  EXPECT_TRUE(Checked(u"courier"));
  EXPECT_FALSE(Checked(u"post"));
  ClickOn(u"courier");
  EXPECT_TRUE(Checked(u"courier")) << "a checked radio button stays checked";
  ClickOn(u"pickup");
  EXPECT_FALSE(Checked(u"pickup")) << "a disabled one takes no click";
  EXPECT_TRUE(Checked(u"courier"));

  // A script's click() toggles at once.
  Call(Element(u"gift").Get(), u"click");
  // Checked without a Settle in between, so a toggle that waited for the message queue would fail
  // here. Two clicks had left the box unchecked.
  EXPECT_TRUE(Checked(u"gift"));
  ClickOn(u"customer");  // moves nothing
  EXPECT_TRUE(Checked(u"gift"));
}

TEST_F(BehaviourTest, LabelsActAsTheirControlsAndADoubleClickIsTwoClicks) {
  Load();
  ClickOn(u"giftlabel");
  EXPECT_TRUE(Checked(u"gift")) << "the control its for names";
  ClickOn(u"wrapping");
  EXPECT_TRUE(Checked(u"card")) << "the control inside it";

  // The box is checked by now through its label. Two toggles bring it back to checked, where a
  // single one would leave it unchecked.
  MouseInput twice;
  twice.at = CentreOf(u"gift");
  twice.doubleClick = true;
  page().Click(twice);
  Settle();
  EXPECT_TRUE(Checked(u"gift"));
}

TEST_F(BehaviourTest, ObserversHearOfChangesFromUsersAndScripts) {
  struct ChangeWatch : PageObserver {
    void ContentChanged() override { ++changes; }
    int changes = 0;
  } watch;
  Load();
  // Added after loading, so that only the changes made below are counted. The observer is a local
  // and is removed before it goes out of scope.
  page().AddObserver(watch);
  ClickOn(u"gift");
  EXPECT_EQ(1, watch.changes);
  Put(Element(u"code").Get(), u"value", Variant::Text(u"Z"));
  EXPECT_EQ(2, watch.changes);
  // Neither reading a value nor clicking on empty ground is a change, so the count stays at 2.
  Get(Element(u"code").Get(), u"value");
  ClickAt({700, 500});  // below the form: nothing reacts
  EXPECT_EQ(2, watch.changes);
  page().RemoveObserver(watch);
}

TEST_F(BehaviourTest, TypedKeysStopAtMaxLengthAndScriptsAreNotCut) {
  Load();
  ClickOn(u"code");
  EXPECT_EQ(IdOf(u"code"), page().Focused());
  page().Keys(u"XYZ");
  Settle();
  // The field starts as AB with room for three characters, so X fits and Y and Z are dropped.
  EXPECT_EQ(u"ABX", Value(u"code"));
  page().Keys(u"[BS][BS]q");
  Settle();
  // Two backspaces cut ABX to A, and q is added to it.
  EXPECT_EQ(u"Aq", Value(u"code"));

  Put(Element(u"code").Get(), u"value", Variant::Text(u"LONGER"));
  EXPECT_EQ(u"LONGER", Value(u"code"));

  ClickOn(u"fixed");
  page().Keys(u"abc");
  Settle();
  EXPECT_EQ(u"locked", Value(u"fixed")) << "read-only";

  ClickOn(u"customer");
  page().Keys(u"[x] [Tab]");
  Settle();
  // [Tab] is a known key and leaves no text. The rest is four characters, within the field's limit
  // of 8.
  EXPECT_EQ(u"[x] ", Value(u"customer")) << "an unknown key name is typed as text";
}

TEST_F(BehaviourTest, KeysOnAClosedSelectMoveItsSelection) {
  Load();
  Call(Element(u"plant").Get(), u"focus");
  page().Keys(u"[Down]");
  Settle();
  // From index 1, Down passes the disabled index 2 and lands on 3.
  EXPECT_EQ(3, Get(Element(u"plant").Get(), u"selectedIndex").lVal) << "over the disabled option";
  page().Keys(u"[Down][Down]");
  Settle();
  // The first Down goes from 3 to 4, the last of five options, and the second has nowhere to go.
  EXPECT_EQ(4, Get(Element(u"plant").Get(), u"selectedIndex").lVal) << "and no further than the last";
}

TEST_F(BehaviourTest, PagesUnloadFromLinksAndMarkedElements) {
  struct Case {
    const char16_t *element;
    bool unloads;
    // What the observer is told, or empty both when no address is given and when nothing unloads.
    const char16_t *target;
  };
  const Case cases[] = {
      {u"help", true, u"help.html"}, {u"buy", true, u""},   {u"news", true, u""},
      {u"stay", false, u""},         {u"gift", false, u""}, {u"plant", false, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.element, c.element + std::char_traits<char16_t>::length(c.element)));
    // Each case needs a fresh page, because the one before may have unloaded its own. The observer
    // therefore joins and leaves the page inside the loop.
    Load();
    UnloadWatch watch;
    page().AddObserver(watch);
    // Fetched before the click: once the page has unloaded, its document no longer answers a
    // lookup, but a held element can still be asked.
    ComPtr<IDispatch> element = Element(c.element);
    ClickOn(c.element);
    EXPECT_EQ(c.unloads, page().Unloaded());
    EXPECT_EQ(c.unloads ? 1 : 0, watch.count);
    EXPECT_EQ(WString(c.target), watch.target);
    if (c.unloads) {
      Variant value;
      EXPECT_EQ(RPC_E_DISCONNECTED, CallByName(element.Get(), u"tagName", DISPATCH_PROPERTYGET, {}, &value));
      DISPPARAMS none{nullptr, nullptr, 0, 0};
      // CallByName gives up when the name lookup fails, so Invoke is also called directly to show
      // that it answers the same by itself.
      EXPECT_EQ(RPC_E_DISCONNECTED,
                element->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, value.Out(), nullptr, nullptr));
      EXPECT_EQ(RPC_E_DISCONNECTED,
                CallByName(page().Document().Get(), u"title", DISPATCH_PROPERTYGET, {}, &value));
    }
    page().RemoveObserver(watch);
  }
}

TEST_F(BehaviourTest, ACheckBoxThatUnloadsIsToggledFirst) {
  Load();
  ComPtr<IDispatch> news = Element(u"news");
  // Press does not settle, which leaves the click half done. A Settle here would run on through
  // the unloading and hide the state between.
  Press(CentreOf(u"news"));
  Sleep(options_.delays.toggle);  // toggled, and the page is still there
  EXPECT_FALSE(page().Unloaded());
  // The box starts checked, so false shows that the toggle has happened.
  EXPECT_EQ(VARIANT_FALSE, Get(news.Get(), u"checked").boolVal);
  Settle();
  EXPECT_TRUE(page().Unloaded());
}

TEST_F(BehaviourTest, DialogsFromThePageAndFromTheHost) {
  Load();
  ClickOn(u"ask");
  const PageDialog *dialog = page().Dialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(DialogKind::kPrompt, dialog->kind);
  EXPECT_EQ(u"Your question?", dialog->message);
  EXPECT_EQ(u"none", dialog->value);

  // The dialog is modal: the page takes no click while it is open.
  ClickOn(u"gift");
  EXPECT_FALSE(Checked(u"gift"));
  page().SetDialogValue(u"When do you open?");
  page().CloseDialog(true);
  ASSERT_TRUE(page().LastDialogOutcome());
  EXPECT_TRUE(page().LastDialogOutcome()->accepted);
  EXPECT_EQ(u"When do you open?", page().LastDialogOutcome()->value);

  ClickOn(u"signin");
  ASSERT_TRUE(page().Dialog());
  EXPECT_EQ(DialogKind::kLogin, page().Dialog()->kind);
  page().SetDialogUserName(u"gardener");
  page().SetDialogPassword(u"s3cret");
  // Cancelling still records what was entered; only accepted tells the two endings apart.
  page().CloseDialog(false);
  const DialogOutcome *login = page().LastDialogOutcome();
  EXPECT_FALSE(login->accepted);
  EXPECT_EQ(u"gardener", login->userName);
  EXPECT_TRUE(login->password.Matches(u"s3cret"));
  // A password one character short must not match, so the whole text is compared and not just its
  // beginning.
  EXPECT_FALSE(login->password.Matches(u"s3cre"));

  // Opened by the host without a click, the dialog is there at once and needs no Settle.
  page().OpenDialog(DialogKind::kConfirm, u"Leave the shop?", u"");
  EXPECT_EQ(DialogKind::kConfirm, page().Dialog()->kind);
}

}  // namespace
}  // namespace qx::host::engine::testing
