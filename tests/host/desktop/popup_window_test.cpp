// A select's pop-up as the library meets it: a window of the browser's
// class beside the element, its picture through the window and picture
// services, and keys and clicks through the input service.
#include <set>

#include "desktop_test.h"

namespace qx::host::desktop::testing {
namespace {

class PopupWindowTest : public DesktopTest {
 protected:
  // What the Chrome combo box does: the visible pop-ups of Chrome's classes
  // among the top-level windows of the element's owner, within 2 pixels of
  // the element's bottom or top.
  HWND FindChromePopup(const RECT &element) {
    const ComPtr<IqxWindowOwners> owners = Windows().Query<IqxWindowOwners>();
    DWORD owner = 0, thread = 0;
    EXPECT_EQ(S_OK, owners->GetWindowOwner(browser().PageView(), &owner, &thread));
    ComPtr<IqxWindowList> list;
    EXPECT_EQ(S_OK, Windows()->GetOwnerWindows(owner, list.ReleaseAndGetAddressOf()));
    LONG count = 0;
    list->GetCount(&count);
    for (LONG i = 0; i < count; ++i) {
      HWND *window = nullptr;
      EXPECT_EQ(S_OK, list->GetItem(i, &window));
      qx::com::Bstr name;
      RECT rect{};
      EXPECT_EQ(S_OK, Windows()->GetClassName(*window, name.Out()));
      EXPECT_EQ(S_OK, Windows()->GetWindowRect(*window, &rect));
      const DWORD style = Windows()->GetStyle(*window);
      if ((style & WS_POPUP) == 0 || (style & WS_VISIBLE) == 0) continue;
      if (name.Str() != OLESTR("Chrome_WidgetWin_1") && name.Str() != OLESTR("Chrome_RenderWidgetHostHWND"))
        continue;
      if (std::abs(element.bottom - rect.top) <= 2 || std::abs(element.top - rect.bottom) <= 2)
        return *window;
    }
    return nullptr;
  }

  // The rows of a picture that hold the system's highlight colour anywhere.
  static std::set<LONG> HighlightedRows(IqxPicture *picture) {
    ComPtr<IqxPictureSize> size;
    EXPECT_EQ(S_OK, picture->GetSize(size.ReleaseAndGetAddressOf()));
    std::set<LONG> rows;
    const DWORD highlight = GetSysColor(COLOR_HIGHLIGHT);
    for (LONG y = 0; y < size->GetHeight(); ++y)
      for (LONG x = 0; x < size->GetWidth(); ++x)
        if (picture->GetPixel(x, y) == highlight) rows.insert(y);
    return rows;
  }

  // The rows of a pop-up item as the page lays them out.
  std::set<LONG> RowsOfItem(int index) {
    const auto popup = browser().CurrentPage()->Popup();
    std::set<LONG> rows;
    if (!popup) return rows;
    const auto rect = popup->items[static_cast<std::size_t>(index)].rect;
    for (LONG y = rect.top; y < rect.bottom; ++y) rows.insert(y);
    return rows;
  }

  LONG Selected() { return Get(Element(OLESTR("plant")).Get(), OLESTR("selectedIndex")).lVal; }
};

TEST_F(PopupWindowTest, AChromePopupOpensWithinTwoPixelsBelowTheElementOrAboveItNearTheScreenBottom) {
  Open(BrowserKind::kChrome);
  for (const bool nearBottom : {false, true}) {
    SCOPED_TRACE(nearBottom ? "near the screen bottom" : "room below");
    if (nearBottom) {
      RECT frame{};
      GetWindowRect(browser().TopWindow(), &frame);
      const LONG down = GetSystemMetrics(SM_CYSCREEN) - 20 - ScreenBox(OLESTR("plant")).bottom;
      OffsetRect(&frame, 0, down);
      browser().MoveFrame(frame);
    }
    EXPECT_EQ(nullptr, FindChromePopup(ScreenBox(OLESTR("plant")))) << "nothing before the click";
    ClickElement(OLESTR("plant"));
    Settle();
    const RECT element = ScreenBox(OLESTR("plant"));
    const HWND popup = FindChromePopup(element);
    ASSERT_EQ(browser().PopupWindow(), popup);
    RECT rect{};
    GetWindowRect(popup, &rect);
    if (nearBottom)
      EXPECT_EQ(element.top, rect.bottom);
    else
      EXPECT_EQ(element.bottom, rect.top);
    EXPECT_EQ(element.left, rect.left);
    EXPECT_EQ(kPopupShown, Windows()->ProbePopupState(popup));
    SendKeys(OLESTR("[Esc]"));
    Settle();
    EXPECT_FALSE(IsWindowVisible(popup));
    EXPECT_EQ(kNoPopupShown, Windows()->ProbePopupState(popup));
  }
}

TEST_F(PopupWindowTest, ThePictureHoldsExactlyTheHighlightedRowDownMovesItAndAClickOnItSelectsAndCloses) {
  Open(BrowserKind::kChrome);
  ClickElement(OLESTR("plant"));
  Settle();
  const HWND popup = browser().PopupWindow();
  ASSERT_TRUE(IsWindowVisible(popup));

  ComPtr<IqxPicture> picture = CaptureOf(popup);
  ComPtr<IqxPictureSize> size;
  ASSERT_EQ(S_OK, picture->GetSize(size.ReleaseAndGetAddressOf()));
  RECT rect{};
  GetWindowRect(popup, &rect);
  EXPECT_EQ(rect.right - rect.left, size->GetWidth());
  EXPECT_EQ(rect.bottom - rect.top, size->GetHeight());
  EXPECT_EQ(RowsOfItem(1), HighlightedRows(picture.Get())) << "the selected Tulip";

  // Down steps over the disabled Lily.
  SendKeys(OLESTR("[Down]"));
  Settle();
  const std::set<LONG> fern = HighlightedRows(CaptureOf(popup).Get());
  EXPECT_EQ(RowsOfItem(3), fern);
  ASSERT_FALSE(fern.empty());

  ClickAt(popup, {2, *fern.begin(), rect.right - rect.left - 2, *fern.rbegin() + 1});
  Settle();
  EXPECT_FALSE(IsWindowVisible(popup));
  EXPECT_EQ(3, Selected());
}

// Keys are answered before the keyboard returns, as a program waiting for
// its input answers them: the highlight has moved when the caller looks.
TEST_F(PopupWindowTest, AKeyIsAnsweredBeforeTheKeyboardReturns) {
  Open(BrowserKind::kChrome);
  ClickElement(OLESTR("plant"));
  Settle();
  SendKeys(OLESTR("[Down]"));
  EXPECT_EQ(RowsOfItem(3), HighlightedRows(CaptureOf(browser().PopupWindow()).Get()));
}

// Clicks are answered before the click returns, as keys are: the pop-up a
// click opens is shown when the caller looks, and the next click closes it.
TEST_F(PopupWindowTest, AClickIsAnsweredBeforeTheClickReturns) {
  Open(BrowserKind::kChromiumOpera);
  ClickElement(OLESTR("plant"));
  EXPECT_TRUE(IsWindowVisible(browser().PopupWindow()));
  ClickElement(OLESTR("plant"));
  EXPECT_FALSE(IsWindowVisible(browser().PopupWindow()));
}

TEST_F(PopupWindowTest, EachBrowserShowsItsPopupInAWindowOfItsClassThatTheLookupFindsOnlyWhileOpen) {
  struct Case {
    BrowserKind kind;
    const WCHAR *className;
    const WCHAR *text;
  };
  const Case cases[] = {
      {BrowserKind::kChromiumOpera, OLESTR("Chrome_RenderWidgetHostHWND"), OLESTR("")},
      {BrowserKind::kPrestoOpera, OLESTR("OperaWindowClass"), OLESTR("")},
      {BrowserKind::kSafari, OLESTR("WebKit2WebPopupMenuProxyWindowClass"), OLESTR("PopupMenu")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Open(c.kind);
    EXPECT_EQ(nullptr, Windows()->FindWindowByClass(c.className, c.text));
    ClickElement(OLESTR("plant"));
    Settle();
    const HWND popup = Windows()->FindWindowByClass(c.className, c.text);
    EXPECT_EQ(browser().PopupWindow(), popup);
    EXPECT_EQ(kPopupShown, Windows()->ProbePopupState(popup));
    SendKeys(OLESTR("[Esc]"));
    Settle();
    EXPECT_EQ(nullptr, Windows()->FindWindowByClass(c.className, c.text));
  }
}

}  // namespace
}  // namespace qx::host::desktop::testing
