// The page view as the library meets it: list boxes probed with
// "elementFromPoint" and scrolled by the wheel, clicks with the Control key,
// a page that unloads itself under a click, and pictures that are the same
// each time the same page is shown.
#include "desktop_test.h"

namespace qx::host::desktop::testing {
namespace {

class PageViewTest : public DesktopTest {
 protected:
  // The text of the option "elementFromPoint" answers at a page point.
  WString OptionAt(LONG x, LONG y) {
    // Reaches the document through an element, as a caller that holds only an element would.
    const ComPtr<IDispatch> document = Get(Element(OLESTR("tools")).Get(), OLESTR("ownerDocument")).pdispVal;
    const Variant hit = Call(document.Get(), OLESTR("elementFromPoint"), {Variant::Int(x), Variant::Int(y)});
    // The bracketed texts keep two misses apart in a failure message: no element at the point, and
    // an element whose text property isn't a string.
    if (hit.vt != VT_DISPATCH || !hit.pdispVal) return OLESTR("<nothing>");
    const Variant text = Get(hit.pdispVal, OLESTR("text"));
    return text.vt == VT_BSTR ? WString(text.bstrVal, SysStringLen(text.bstrVal)) : OLESTR("<no option>");
  }
  // An element's box relative to the page view's window, the form ClickAt and WheelAt expect.
  RECT ViewBox(const WCHAR *id) {
    RECT box = ScreenBox(id), view{};
    GetWindowRect(browser().PageView(), &view);
    OffsetRect(&box, -view.left, -view.top);
    return box;
  }
  // Reads the state back from the page's option object, so the click tests check what the page
  // holds and not what was sent.
  bool Selected(LONG index) {
    const ComPtr<IDispatch> options = Get(Element(OLESTR("tools")).Get(), OLESTR("options")).pdispVal;
    const ComPtr<IDispatch> option = Call(options.Get(), OLESTR("item"), {Variant::Int(index)}).pdispVal;
    return Get(option.Get(), OLESTR("selected")).boolVal != VARIANT_FALSE;
  }
  // Every pixel of a picture object.
  static std::vector<DWORD> PixelsOf(IqxPicture *picture) {
    ComPtr<IqxPictureSize> size;
    EXPECT_EQ(S_OK, picture->GetSize(size.ReleaseAndGetAddressOf()));
    std::vector<DWORD> pixels;
    // Row by row from the top, so pixel (x, y) sits at index y * width + x; the last test of the
    // file relies on that order.
    for (LONG y = 0; y < size->GetHeight(); ++y)
      for (LONG x = 0; x < size->GetWidth(); ++x) pixels.push_back(picture->GetPixel(x, y));
    return pixels;
  }
};

TEST_F(PageViewTest, ElementFromPointInAListBoxAnswersTheOptionUnderThePointAndTheWheelChangesIt) {
  Open(BrowserKind::kSafari);
  const RECT tools = ViewBox(OLESTR("tools"));
  // firstRow is 4 pixels below the box's top edge; 16 pixels further down, the point must hit the
  // second option.
  const LONG x = (tools.left + tools.right) / 2 - 8, firstRow = tools.top + 4;
  EXPECT_EQ(OLESTR("Spade"), OptionAt(x, firstRow));
  EXPECT_EQ(OLESTR("Rake"), OptionAt(x, firstRow + 16));

  WheelAt(browser().PageView(), tools, -120);  // one notch towards the user: down
  Settle();
  EXPECT_LT(0, Number(Get(Element(OLESTR("tools")).Get(), OLESTR("scrollTop"))));
  // Some other option must now lie under the same point. The second check is needed because an
  // empty hit would also differ from "Spade".
  EXPECT_NE(OLESTR("Spade"), OptionAt(x, firstRow));
  EXPECT_NE(OLESTR("<nothing>"), OptionAt(x, firstRow));
}

TEST_F(PageViewTest, ClicksOnListBoxRowsSelectAndTheControlKeyToggles) {
  Open(BrowserKind::kChrome);
  const RECT tools = ViewBox(OLESTR("tools"));
  const RECT spade{tools.left + 2, tools.top + 2, tools.left + 40, tools.top + 16};
  // One row lower than spade: for a list at (100, 200), spade is {102, 202, 140, 216} and rake
  // {102, 218, 140, 232}, so their centres fall into neighbouring rows.
  const RECT rake{spade.left, spade.top + 16, spade.right, spade.bottom + 16};
  ClickAt(browser().PageView(), spade);
  Settle();
  // Unlike a plain click, this one keeps the spade row selected and adds the rake row. Repeated on
  // spade below, it removes that row alone.
  ClickAt(browser().PageView(), rake, -1, -1, 0x4000);
  Settle();
  EXPECT_TRUE(Selected(0));
  EXPECT_TRUE(Selected(1));
  ClickAt(browser().PageView(), spade, -1, -1, 0x4000);
  Settle();
  EXPECT_FALSE(Selected(0));
  EXPECT_TRUE(Selected(1));
}

// Counts the unloads, so a test can tell exactly one from none or several.
struct UnloadWatch : qx::host::browsers::BrowserObserver {
  void PageUnloaded(Browser &) override { ++unloads; }
  int unloads = 0;
};

TEST_F(PageViewTest, AClickThatUnloadsThePageLeavesItsElementsDisconnected) {
  Open(BrowserKind::kChrome);
  UnloadWatch watch;
  browser().AddObserver(watch);
  // Fetched while the page is still there; the test needs an object that outlives its page.
  const ComPtr<IDispatch> gift = Element(OLESTR("gift"));
  ClickElement(OLESTR("help"));
  Settle();
  EXPECT_EQ(1, watch.unloads);
  Variant checked;
  // The kept object itself survives through its reference, but a read must fail with this code
  // instead of answering an old value.
  EXPECT_EQ(RPC_E_DISCONNECTED, TryGet(gift.Get(), OLESTR("checked"), &checked));
  EXPECT_EQ(static_cast<HRESULT>(0x80010108), RPC_E_DISCONNECTED);
  // watch is a local that the browser knows by reference, so it is taken off before it goes out of
  // scope. The checks above are expectations, which let the test get here even when they fail.
  browser().RemoveObserver(watch);
}

TEST_F(PageViewTest, TheSamePageRendersIdenticallyTwice) {
  Open(BrowserKind::kChrome);
  // Copied out as plain pixels, so the first rendering can still be compared after the page is
  // loaded anew.
  const std::vector<DWORD> first = PixelsOf(CaptureOf(browser().PageView()).Get());
  const qx::host::render::Picture screen = browsers_->Desktop().ScreenPicture();
  browser().Load(std::string(QX_DESKTOP_PAGES) + "/garden.html");
  EXPECT_EQ(first, PixelsOf(CaptureOf(browser().PageView()).Get()));
  EXPECT_TRUE(screen == browsers_->Desktop().ScreenPicture());
  // Two blank pictures would also be equal, so at least one pixel must differ from the window
  // colour.
  EXPECT_NE(std::count(first.begin(), first.end(), GetSysColor(COLOR_WINDOW)),
            static_cast<std::ptrdiff_t>(first.size()))
      << "the page is drawn, not left blank";

  // The screen shows the view where the view is.
  RECT view{};
  GetWindowRect(browser().PageView(), &view);
  RECT size{};
  GetClientRect(browser().PageView(), &size);
  // A client rectangle starts at (0, 0), so size.right is the row width: in a view 800 wide, pixel
  // (20, 20) is at index 20 * 800 + 20 = 16020.
  EXPECT_EQ(first[static_cast<std::size_t>(20 * size.right + 20)], screen.At(view.left + 20, view.top + 20));
}

}  // namespace
}  // namespace qx::host::desktop::testing
