// The simulated browsers as the plug-ins and the library meet them: each a
// process with its modules (Opera's program file with the version it
// reports), its windows owned by that process, and a select's pop-up window
// of its class that opens beside the element, shows its highlight in the
// system's colour, follows the keys and picks on a click.
#include <gtest/gtest.h>
#include <oleacc.h>
#include <qxwin/clock.h>
#include <winver.h>

#include <optional>
#include <set>

#include "host/browsers/browsers.h"
#include "host_test.h"
#include "host_windows.h"
#include "qxcom/bstr.h"
#include "standin_page.h"

namespace browsers_test {
namespace {

using qx::com::ComPtr;
using qx::com::WString;
using qx::host::browsers::Browser;
using qx::host::browsers::BrowserKind;
using qx::host::browsers::BrowserSetup;

// Tells a click agent where to click: a fixed window and rectangle, with every point reported as
// accessible. The window is borrowed, not owned.
class FixedRect : public qx::com::ComObject<qx::com::MultiThreaded, IqxWin32CtrlStdActionsWindow> {
 public:
  FixedRect(HWND window, RECT rect) : window_(window), rect_(rect) {}
  HWND STDMETHODCALLTYPE GetActionWindow() override { return window_; }
  VARIANT_BOOL STDMETHODCALLTYPE GetActionRect(RECT *rect) override {
    *rect = rect_;
    return VARIANT_TRUE;
  }
  VARIANT_BOOL STDMETHODCALLTYPE IsPointAccessible(LONG, LONG) override { return VARIANT_TRUE; }

 private:
  HWND window_;
  RECT rect_;
};

// The major version in a file's version resource, as Opera's recognition reads it.
std::optional<int> MajorVersionOf(const WString &file) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
  // A size of zero means there is no version resource to read, which is an expected answer for
  // some browsers and not a test failure.
  if (!size) return std::nullopt;
  std::vector<BYTE> data(size);
  if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data())) return std::nullopt;
  // VerQueryValueW points this into the data buffer instead of copying, so it may be used only
  // while that buffer lives.
  VS_FIXEDFILEINFO *info = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(data.data(), OLESTR("\\"), reinterpret_cast<void **>(&info), &length))
    return std::nullopt;
  // The major version is the high word of the upper half: 0x00140000 gives 20.
  return static_cast<int>(HIWORD(info->dwFileVersionMS));
}

class BrowsersTest : public qx::host::testing::HostTest {
 protected:
  void SetUp() override {
    // The clock is switched before the browsers are made and switched back only after they are
    // gone, so they never see it change.
    qx::platform::UseVirtualClock();
#ifdef _WIN32
    CoInitialize(nullptr);  // accessible objects cross WM_GETOBJECT through COM
#endif
    browsers_.emplace(host(), engine_);
  }
  void TearDown() override {
    // Browsers close first, while COM, the virtual clock and the host they were built on are still
    // there.
    browsers_.reset();
#ifdef _WIN32
    CoUninitialize();
#endif
    qx::platform::UseRealClock();
    HostTest::TearDown();
  }

  // Opens a browser with a page already loaded, since the helpers below use CurrentPage without
  // checking it. A major version of 0 leaves the choice to the browser kind, such as 32 for
  // Chrome.
  Browser &Open(BrowserKind kind, int majorVersion = 0) {
    BrowserSetup setup;
    setup.kind = kind;
    setup.majorVersion = majorVersion;
    Browser &browser = browsers_->Open(setup);
    browser.LoadHtml("");
    return browser;
  }
  ComPtr<IqxWindowService> Windows() { return Service<IqxWindowService>(); }
  // The cast is unchecked and relies on engine_ being the source of every page.
  StandInPage &PageOf(Browser &browser) { return static_cast<StandInPage &>(*browser.CurrentPage()); }

  // The stand-in's select on the screen.
  static RECT SelectOnScreen(Browser &browser) {
    // The select's box is relative to the page view, so the view's screen origin is added. A view
    // at (100, 200) would put a box corner of (10, 20) at (110, 220).
    RECT view{};
    GetWindowRect(browser.PageView(), &view);
    const auto box = StandInPage::kSelect;
    return {view.left + box.left, view.top + box.top, view.left + box.right, view.top + box.bottom};
  }
  // The rectangle is in the window's own coordinates, not the screen's. A failed ASSERT leaves
  // only this helper, and the calling test carries on.
  void ClickAt(HWND window, const RECT &rect) {
    auto provider = qx::com::MakeObject<FixedRect>(window, rect);
    ComPtr<IqxClickAgent> agent;
    ASSERT_EQ(S_OK,
              browsers_->Input().CreateClickAgent(GUID{}, provider.Get(), agent.ReleaseAndGetAddressOf()));
    ASSERT_EQ(S_OK, agent->Click(-1, -1, 0));
  }
  void ClickSelect(Browser &browser) {
    const auto box = StandInPage::kSelect;
    ClickAt(browser.PageView(), {box.left, box.top, box.right, box.bottom});
  }
  void SendKeys(const WCHAR *keys) {
    ComPtr<IqxKeyboard> keyboard;
    ASSERT_EQ(S_OK, browsers_->Input().GetKeyboard(keyboard.ReleaseAndGetAddressOf()));
    qx::com::Bstr text(keys);
    ASSERT_EQ(S_OK, keyboard->SendKeys(text.Get()));
  }
  // The rows of the pop-up's capture that hold the system's highlight colour.
  std::set<LONG> HighlightedRows(HWND popup) {
    // Captures the pop-up and scans every pixel; a single one in the highlight colour is enough to
    // count its row. Rows are numbered from the top of the capture, and the set keeps them sorted,
    // so its first and last elements are the top and bottom of the highlight.
    LONG capture = 0;
    EXPECT_TRUE(Windows()->CaptureWindow(popup, 0, &capture));
    ComPtr<IqxPicture> picture;
    EXPECT_EQ(S_OK, Service<IqxPictureService>()->GetPicture(capture, picture.ReleaseAndGetAddressOf()));
    ComPtr<IqxPictureSize> size;
    EXPECT_EQ(S_OK, picture->GetSize(size.ReleaseAndGetAddressOf()));
    std::set<LONG> rows;
    for (LONG y = 0; y < size->GetHeight(); ++y)
      for (LONG x = 0; x < size->GetWidth(); ++x)
        if (picture->GetPixel(x, y) == GetSysColor(COLOR_HIGHLIGHT)) rows.insert(y);
    return rows;
  }

  // The items have indexes 0 to 3, and Lily, at 2, is the disabled one. The engine is declared
  // before the browsers that are built on it, so it is also destroyed after them.
  StandInEngine engine_{{{OLESTR("Rose")}, {OLESTR("Tulip")}, {OLESTR("Lily"), true}, {OLESTR("Fern")}}};
  // Optional, so that the browsers can be built in SetUp after the clock is switched, and closed
  // early by a test. Resetting it again in TearDown then does nothing.
  std::optional<qx::host::browsers::Browsers> browsers_;
};

TEST_F(BrowsersTest, EachBrowserIsAProcessWithTheModulesItIsKnownBy) {
  struct Case {
    BrowserKind kind;
    std::vector<WString> modules;
    std::optional<int> programVersion;  // of the program file, when it has one
  };
  const Case cases[] = {
      {BrowserKind::kChrome, {OLESTR("chrome.exe"), OLESTR("chrome.dll")}, std::nullopt},
      {BrowserKind::kChromiumOpera, {OLESTR("opera.exe"), OLESTR("opera_browser.dll")}, 20},
      {BrowserKind::kPrestoOpera, {OLESTR("opera.exe"), OLESTR("opera.dll")}, 12},
      {BrowserKind::kSafari, {OLESTR("Safari.exe"), OLESTR("WebKit.dll")}, std::nullopt},
  };
  // All four browsers stay open through the loop, so four different ids at the end show that no
  // two share a process, not even the two Operas with the same program name.
  std::set<DWORD> processIds;
  for (const Case &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Browser &browser = Open(c.kind);
    processIds.insert(browser.ProcessId());
    const auto &modules = browser.Process().Setup().modules;
    ASSERT_EQ(c.modules.size(), modules.size());
    for (std::size_t i = 0; i < modules.size(); ++i) EXPECT_EQ(c.modules[i], modules[i].fileName);
    // The first module is the program file. Both sides are optional, so for Chrome and Safari this
    // checks that the file has no version to read.
    EXPECT_EQ(c.programVersion, MajorVersionOf(modules[0].folder + OLESTR("\\") + modules[0].fileName));
    if (c.programVersion) {
      EXPECT_EQ(*c.programVersion, browser.MajorVersion());
    }

    // Its windows belong to its process.
    DWORD owner = 0, thread = 0;
    ASSERT_EQ(S_OK, Windows().Query<IqxWindowOwners>()->GetWindowOwner(browser.PageView(), &owner, &thread));
    EXPECT_EQ(browser.ProcessId(), owner);
    ComPtr<IqxWindowList> list;
    // The owner just read is used for the search, which ties both directions together: from window
    // to process and from process to its windows.
    ASSERT_EQ(S_OK, Windows()->GetOwnerWindows(owner, list.ReleaseAndGetAddressOf()));
    LONG count = 0;
    list->GetCount(&count);
    EXPECT_EQ(2, count) << "the frame and the pop-up";
  }
  EXPECT_EQ(4u, processIds.size());
}

TEST_F(BrowsersTest, ChromeOfAGivenVersionReportsIt) {
  EXPECT_EQ(31, Open(BrowserKind::kChrome, 31).MajorVersion());
  // With no version given Chrome reports its default, 32, even though another Chrome was opened as
  // 31 just before.
  EXPECT_EQ(32, Open(BrowserKind::kChrome).MajorVersion());
  const Browser &opera = Open(BrowserKind::kPrestoOpera, 11);
  const auto &program = opera.Process().Setup().modules[0];
  // The requested version must also reach the program file's resource, because that is where
  // Opera's version is read from.
  EXPECT_EQ(11, MajorVersionOf(program.folder + OLESTR("\\") + program.fileName));
}

// A program file written for a browser goes with the browsers; none is left
// behind in the temporary folder.
TEST_F(BrowsersTest, AProgramFileGoesWithItsBrowsers) {
  const auto &program = Open(BrowserKind::kChromiumOpera).Process().Setup().modules[0];
  const WString folder = program.folder, file = folder + OLESTR("\\") + program.fileName;
  ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(file.c_str()));
  browsers_.reset();
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(file.c_str()));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(folder.c_str()));
}

TEST_F(BrowsersTest, APopupWindowOpensBesideTheElementShowsItsHighlightFollowsKeysAndPicksOnAClick) {
  Browser &browser = Open(BrowserKind::kChrome);
  const HWND popup = browser.PopupWindow();
  // The pop-up window exists from the start and is merely hidden, so its handle can be taken
  // before the click.
  EXPECT_FALSE(IsWindowVisible(popup));
  ClickSelect(browser);
  ASSERT_TRUE(IsWindowVisible(popup));
  qx::com::Bstr name;
  ASSERT_EQ(S_OK, Windows()->GetClassName(popup, name.Out()));
  EXPECT_EQ(OLESTR("Chrome_WidgetWin_1"), name.Str());
  // The style is masked to the two bits of interest; other bits may be set without failing the
  // check.
  EXPECT_EQ(static_cast<DWORD>(WS_POPUP | WS_VISIBLE), Windows()->GetStyle(popup) & (WS_POPUP | WS_VISIBLE));
  RECT rect{};
  ASSERT_EQ(S_OK, Windows()->GetWindowRect(popup, &rect));
  const RECT element = SelectOnScreen(browser);
  // With room below, the pop-up's top edge meets the element's bottom edge and their left edges
  // line up.
  EXPECT_EQ(element.bottom, rect.top);
  EXPECT_EQ(element.left, rect.left);

  // The rows an item covers, from the page's own layout. The bottom edge is exclusive, as is usual
  // for a RECT, so an item from 0 to 20 gives rows 0 to 19.
  const auto rowsOf = [&](int index) {
    const auto item = browser.CurrentPage()->Popup()->items[static_cast<std::size_t>(index)].rect;
    std::set<LONG> rows;
    for (LONG y = item.top; y < item.bottom; ++y) rows.insert(y);
    return rows;
  };
  EXPECT_EQ(rowsOf(0), HighlightedRows(popup));
  // The highlight starts on Rose at 0. The first key moves it to Tulip at 1, and the second passes
  // the disabled Lily at 2 and stops at Fern, 3.
  SendKeys(OLESTR("[Down][Down]"));
  const std::set<LONG> fern = HighlightedRows(popup);
  EXPECT_EQ(rowsOf(3), fern) << "over the disabled Lily onto Fern";

  // The click area is built from what was seen in the capture: Fern's highlighted rows, with 1
  // added because the bottom is exclusive, and 2 pixels left out at each side. The width is taken
  // as a difference because rect is in screen coordinates while the click is in the window's.
  ClickAt(popup, {2, *fern.begin(), rect.right - rect.left - 2, *fern.rbegin() + 1});
  EXPECT_FALSE(IsWindowVisible(popup));
  EXPECT_EQ(3, PageOf(browser).Selected());
  EXPECT_EQ(2, Windows()->ProbePopupState(popup));
}

TEST_F(BrowsersTest, NearTheScreenBottomThePopupOpensAboveTheElement) {
  Browser &browser = Open(BrowserKind::kSafari);
  const LONG screenBottom = GetSystemMetrics(SM_CYSCREEN);
  RECT frame{};
  GetWindowRect(browser.TopWindow(), &frame);
  // Moves the frame so that the select ends 10 pixels above the screen's bottom. With a screen
  // height of 1080 and the select's bottom at 300, the shift is 770 and the new bottom 1070, which
  // leaves too little room for the list below.
  OffsetRect(&frame, 0, screenBottom - 10 - SelectOnScreen(browser).bottom);
  browser.MoveFrame(frame);
  ClickSelect(browser);
  const HWND popup =
      Windows()->FindWindowByClass(OLESTR("WebKit2WebPopupMenuProxyWindowClass"), OLESTR("PopupMenu"));
  ASSERT_EQ(browser.PopupWindow(), popup);
  RECT rect{};
  GetWindowRect(popup, &rect);
  // The select's place is worked out again because the frame has moved; its top edge must now meet
  // the pop-up's bottom edge.
  EXPECT_EQ(SelectOnScreen(browser).top, rect.bottom);
  SendKeys(OLESTR("[Esc]"));
  // After Esc the same lookup finds nothing, so a closed pop-up is not reported by its class and
  // title.
  EXPECT_EQ(nullptr,
            Windows()->FindWindowByClass(OLESTR("WebKit2WebPopupMenuProxyWindowClass"), OLESTR("PopupMenu")));
}

TEST_F(BrowsersTest, PrestosOpenListAnswersAccessibilityWithItsRows) {
  Browser &browser = Open(BrowserKind::kPrestoOpera);
  ClickSelect(browser);
  ComPtr<IAccessible> window;
  ASSERT_EQ(S_OK, AccessibleObjectFromWindow(browser.PopupWindow(), OBJID_WINDOW, IID_IAccessible,
                                             reinterpret_cast<void **>(window.ReleaseAndGetAddressOf())));
  // window > client > list > items
  ComPtr<IAccessible> object = window;
  // Each pass takes the first child, checks its role and makes it the parent for the next pass, so
  // the loop ends with the list in object.
  for (const LONG role : {ROLE_SYSTEM_CLIENT, ROLE_SYSTEM_LIST}) {
    VARIANT child;
    LONG obtained = 0;
    ASSERT_EQ(S_OK, AccessibleChildren(object.Get(), 0, 1, &child, &obtained));
    // The type is checked before pdispVal is read, since a child may also come back as a plain
    // number with no object behind it.
    ASSERT_EQ(VT_DISPATCH, child.vt);
    ComPtr<IAccessible> next;
    ASSERT_EQ(S_OK, child.pdispVal->QueryInterface(IID_IAccessible,
                                                   reinterpret_cast<void **>(next.ReleaseAndGetAddressOf())));
    // AccessibleChildren handed over a reference in the variant. It is released here, after next
    // has obtained its own.
    VariantClear(&child);
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    // CHILDID_SELF asks for the role of the object itself and not of one of its children.
    self.lVal = CHILDID_SELF;
    VARIANT answered;
    VariantInit(&answered);
    ASSERT_EQ(S_OK, next->get_accRole(self, &answered));
    EXPECT_EQ(role, answered.lVal);
    object = next;
  }
  LONG items = 0;
  ASSERT_EQ(S_OK, object->get_accChildCount(&items));
  // The disabled Lily counts as a row too.
  EXPECT_EQ(4, items);
}

}  // namespace
}  // namespace browsers_test

namespace browsers_test {
namespace {

// Records each notice with the page current at that moment. The pages are kept as addresses to
// compare and are never dereferenced, since a closed page may be gone by then.
struct PageWatch : qx::host::browsers::BrowserObserver {
  void PageLoaded(Browser &browser) override { notices.push_back({"loaded", browser.CurrentPage()}); }
  void PageClosing(Browser &browser) override { notices.push_back({"closing", browser.CurrentPage()}); }
  std::vector<std::pair<std::string, const qx::host::engine::Page *>> notices;
};

TEST_F(BrowsersTest, ObserversHearOfEachPageWhileItIsThere) {
  PageWatch watch;
  Browser &browser = browsers_->Open({});
  // The observer is added before the first load, so that the first "loaded" is not missed.
  browser.AddObserver(watch);
  const qx::host::engine::Page *first = &browser.LoadHtml("");
  const qx::host::engine::Page *second = &browser.LoadHtml("");
  using Notices = decltype(watch.notices);
  // Loading a second page closes the first before the new one is announced, and during the closing
  // notice CurrentPage still gives the old page.
  EXPECT_EQ((Notices{{"loaded", first}, {"closing", first}, {"loaded", second}}), watch.notices);
  watch.notices.clear();
  // The browsers are closed here and not left to TearDown, because watch is local to this test and
  // would no longer exist when the closing notice arrived.
  browsers_.reset();
  EXPECT_EQ((Notices{{"closing", second}}), watch.notices) << "the browser closes with its page";
}

}  // namespace
}  // namespace browsers_test
