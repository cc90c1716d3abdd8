// Windows: their names and texts, messages, styles and values, relations,
// z-order, visibility, hit-testing and the handles of destroyed windows.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "qxcom/wstring.h"
#include "qxtest/wine.h"
#include "test_windows.h"

namespace {

using desktop_test::EnumeratedAmong;
using desktop_test::Message;
using desktop_test::TestWindows;
using qx::com::WString;

// Creates real windows through TestWindows, lets the system act on them and compares what the
// Win32 calls report with what Windows is known to answer. A test may install an answer function
// that sees each message first, and may read the log of messages afterwards to check their order.
// Where Wine sets another error code, the expected value is chosen by RunningUnderWine. The two
// text helpers read into 64 units, so names and texts compared through them must stay below that
// length.
WString ClassNameOf(HWND window) {
  WCHAR buffer[64] = {};
  GetClassNameW(window, buffer, 64);
  return buffer;
}

// The buffer starts zeroed, so a failed call gives an empty string. For a window of this process
// GetWindowTextW sends WM_GETTEXT, which is how an installed answer can replace the stored text.
WString TextOf(HWND window) {
  WCHAR buffer[64] = {};
  GetWindowTextW(window, buffer, 64);
  return buffer;
}

TEST(Windows, ClassNameAndTextAreAnsweredExactly) {
  TestWindows windows(OLESTR("QxDesktop_Exact.Class"));
  const HWND window = windows.Create(WS_POPUP, 10, 10, 40, 30, nullptr, OLESTR("Opera - [Page]"));
  EXPECT_EQ(ClassNameOf(window), OLESTR("QxDesktop_Exact.Class"));
  EXPECT_EQ(TextOf(window), OLESTR("Opera - [Page]"));
  // The terminator is not counted: 5 for "Opera", 3 for " - " and 6 for "[Page]" make 14.
  EXPECT_EQ(GetWindowTextLengthW(window), 14);

  // Six units hold five characters and the terminator, and both calls return the characters alone.
  // The class name is cut in the same way when the buffer is used again.
  WCHAR small[6] = {};
  EXPECT_EQ(GetWindowTextW(window, small, 6), 5) << "cut to the buffer, with its terminator";
  EXPECT_EQ(WString(small), OLESTR("Opera"));
  EXPECT_EQ(GetClassNameW(window, small, 6), 5);
  EXPECT_EQ(WString(small), OLESTR("QxDes"));

  EXPECT_TRUE(SetWindowTextW(window, OLESTR("PopupMenu")));
  EXPECT_EQ(TextOf(window), OLESTR("PopupMenu"));
  // Found by class and text, the class named in any case.
  EXPECT_EQ(FindWindowExW(nullptr, nullptr, OLESTR("qxdesktop_exact.CLASS"), OLESTR("PopupMenu")), window);
  // The class matches but the text does not, so the answer is null: both conditions must hold for
  // the same window.
  EXPECT_EQ(FindWindowExW(nullptr, nullptr, OLESTR("QxDesktop_Exact.Class"), OLESTR("Other")), nullptr);
  EXPECT_EQ(FindWindowExW(nullptr, nullptr, OLESTR("QxDesktop_Exact.Class"), OLESTR("popupmenu")), window)
      << "texts compare without regard to case too";
}

TEST(Windows, TextComesFromTheProcedureWhenItAnswers) {
  TestWindows windows;
  windows.SetAnswer([](HWND, UINT message, WPARAM capacity, LPARAM buffer, bool *handled) -> LRESULT {
    // The capacity counts the terminator, so "Own" needs four units. Other messages leave handled
    // alone, and creation takes its usual course.
    if (message != WM_GETTEXT || capacity < 4) return 0;
    *handled = true;
    auto *out = reinterpret_cast<WCHAR *>(buffer);
    out[0] = 'O', out[1] = 'w', out[2] = 'n', out[3] = 0;
    // WM_GETTEXT answers the number of characters copied, without the terminator.
    return 3;
  });
  const HWND window = windows.Create(WS_POPUP, 0, 0, 10, 10, nullptr, OLESTR("Stored"));
  EXPECT_EQ(TextOf(window), OLESTR("Own"));
}

// WM_DESTROY travels from the parent down to the child, WM_NCDESTROY from the child back up. A
// parent's procedure therefore still finds its children alive in WM_DESTROY, but not in
// WM_NCDESTROY.
TEST(Windows, CreationAndDestructionSendTheirMessagesInWindowsOrder) {
  TestWindows windows;
  int parameter = 0;
  CREATESTRUCTW seen{};
  WString seenName;  // the text lives only as long as the message
  windows.SetAnswer([&](HWND, UINT message, WPARAM, LPARAM lParam, bool *) -> LRESULT {
    if (message != WM_CREATE) return 0;
    // Copying the structure copies its pointers, not what they point to, so the name is turned
    // into a string of its own before the callback returns. lpCreateParams stays usable, since it
    // points to the local parameter.
    seen = *reinterpret_cast<const CREATESTRUCTW *>(lParam);
    seenName = seen.lpszName;
    return 0;
  });
  const HWND parent = windows.Create(WS_POPUP, 5, 6, 70, 80, nullptr, OLESTR("Parent"), 0, &parameter);
  // These checks come before the child is created, because its WM_CREATE runs the same callback
  // and overwrites seen and seenName.
  EXPECT_EQ(seen.lpCreateParams, &parameter);
  EXPECT_EQ(seen.x, 5);
  EXPECT_EQ(seen.y, 6);
  EXPECT_EQ(seen.cx, 70);
  EXPECT_EQ(seen.cy, 80);
  EXPECT_EQ(seenName, OLESTR("Parent"));
  const HWND child = windows.Create(WS_CHILD, 1, 1, 5, 5, parent);

  auto creation = windows.MessagesOf({WM_NCCREATE, WM_CREATE});
  // Two messages for the parent and two for the child. A wrong count ends the test here, before
  // the entries are indexed.
  ASSERT_EQ(creation.size(), 4u);
  EXPECT_EQ(creation[0].message, static_cast<UINT>(WM_NCCREATE));
  EXPECT_EQ(creation[1].message, static_cast<UINT>(WM_CREATE));

  windows.Messages().clear();
  ASSERT_TRUE(DestroyWindow(parent));
  const auto destruction = windows.MessagesOf({WM_DESTROY, WM_NCDESTROY});
  const std::vector<std::pair<HWND, UINT>> expected = {
      {parent, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY}};
  // The loop below indexes the log by the size of the expected list, so a shorter log must stop
  // the test first.
  ASSERT_EQ(destruction.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(destruction[i].window, expected[i].first) << i;
    EXPECT_EQ(destruction[i].message, expected[i].second) << i;
  }
  EXPECT_FALSE(IsWindow(child));
}

// A WM_CREATE answered with -1 makes CreateWindowExW destroy the half-made window and return null.
// The procedure still gets WM_NCDESTROY, so it can free what it set up earlier.
TEST(Windows, ACreationThatItsProcedureRefusesGivesNoWindow) {
  TestWindows windows;
  // The function returns -1 for every message but claims only WM_CREATE as handled, the one where
  // -1 means refusal.
  windows.SetAnswer([](HWND, UINT message, WPARAM, LPARAM, bool *handled) -> LRESULT {
    *handled = message == WM_CREATE;
    return -1;
  });
  const HWND refused = CreateWindowExW(0, windows.ClassName(), OLESTR(""), WS_POPUP, 0, 0, 10, 10, nullptr,
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
  EXPECT_EQ(refused, nullptr);
  const auto sent = windows.MessagesOf({WM_CREATE, WM_NCDESTROY});
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].message, static_cast<UINT>(WM_NCDESTROY));
  // The caller never received a handle, so the one in the logged message is used to show that the
  // window is gone.
  EXPECT_FALSE(IsWindow(sent[1].window));
}

TEST(Windows, ClassesAreRegisteredOnceAndKeptWhileTheyHaveWindows) {
  TestWindows windows;
  WNDCLASSEXW again{};
  again.cbSize = sizeof again;
  again.lpfnWndProc = DefWindowProcW;
  again.hInstance = GetModuleHandleW(nullptr);
  // The same name with the same module instance makes this a second registration of one class,
  // even though its procedure differs.
  again.lpszClassName = windows.ClassName();
  // Cleared so that the code read below can only come from the registration.
  SetLastError(0);
  EXPECT_EQ(RegisterClassExW(&again), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

  const HWND window = windows.Create(WS_POPUP, 0, 0, 10, 10);
  // A live window keeps its class registered, so this must run before the window is destroyed.
  EXPECT_FALSE(UnregisterClassW(windows.ClassName(), GetModuleHandleW(nullptr)));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
  DestroyWindow(window);

  SetLastError(0);
  EXPECT_EQ(CreateWindowExW(0, OLESTR("QxNoSuchClass"), OLESTR(""), WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                            GetModuleHandleW(nullptr), nullptr),
            nullptr);
  // Wine answers that the class does not exist.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(qxtest::RunningUnderWine() ? ERROR_CLASS_DOES_NOT_EXIST
                                                                          : ERROR_CANNOT_FIND_WND_CLASS));
}

// Styles are compared as DWORD because WS_POPUP is the top bit, which makes the LONG that
// GetWindowLongW returns negative.
TEST(Windows, StylesAndTheApplicationValueAreKept) {
  TestWindows windows;
  const HWND popup =
      windows.Create(WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, OLESTR(""), WS_EX_TOOLWINDOW);
  // The system adds WS_CLIPSIBLINGS to every top-level window.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(popup, GWL_STYLE)),
            static_cast<DWORD>(WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS));
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(popup, GWL_EXSTYLE)), static_cast<DWORD>(WS_EX_TOOLWINDOW));
  // WS_OVERLAPPED is zero, so both styles expected below are added by the system.
  const HWND overlapped = windows.Create(WS_OVERLAPPED, 0, 0, 100, 100);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(overlapped, GWL_STYLE)),
            static_cast<DWORD>(WS_CAPTION | WS_CLIPSIBLINGS))
      << "an overlapped window always has a caption";

  // The call returns the style as it was before. The new value leaves out WS_VISIBLE and
  // WS_CLIPSIBLINGS: the first is really lost, and with it the window's visibility, while the
  // system puts the second back.
  EXPECT_EQ(SetWindowLongW(popup, GWL_STYLE, WS_POPUP | WS_BORDER),
            static_cast<LONG>(WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS));
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(popup, GWL_STYLE)),
            static_cast<DWORD>(WS_POPUP | WS_BORDER | WS_CLIPSIBLINGS))
      << "kept on every top-level window";
  EXPECT_FALSE(IsWindowVisible(popup));

  int object = 0;
  EXPECT_EQ(GetWindowLongPtrW(popup, GWLP_USERDATA), 0);
  // The LongPtr form holds a whole pointer; GetWindowLongW would carry only 32 bits of it in a
  // 64-bit process.
  SetWindowLongPtrW(popup, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&object));
  EXPECT_EQ(reinterpret_cast<int *>(GetWindowLongPtrW(popup, GWLP_USERDATA)), &object);
  // Zero is also a valid stored value, so only the last error shows that index 4000 was refused.
  SetLastError(0);
  EXPECT_EQ(GetWindowLongW(popup, 4000), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));

  DWORD process = 0;
  // The thread comes back as the result and the process through the pointer; both are the test's
  // own, since it created the window.
  EXPECT_EQ(GetWindowThreadProcessId(popup, &process), GetCurrentThreadId());
  EXPECT_EQ(process, GetCurrentProcessId());
}

// The z-order is followed from top to bottom through each step: other, popup, owner at first;
// popup, owner, other once the owner rises; and other on top again once it is topmost.
TEST(Windows, AnOwnedPopupStaysAboveItsOwner) {
  TestWindows windows;
  const HWND owner = windows.Create(WS_POPUP, 0, 0, 50, 50);
  // Without WS_CHILD, the window passed as parent becomes the owner, and the new window is still a
  // top-level one.
  const HWND popup = windows.Create(WS_POPUP, 5, 5, 20, 20, owner);
  const HWND other = windows.Create(WS_POPUP, 0, 0, 50, 50);
  EXPECT_EQ(EnumeratedAmong({owner, popup, other}), (std::vector<HWND>{other, popup, owner}))
      << "newest first";
  EXPECT_EQ(GetWindow(popup, GW_OWNER), owner);
  EXPECT_EQ(GetParent(popup), owner) << "a pop-up's parent is its owner";
  // GA_PARENT looks at real parents only and ignores owners, so it gives the desktop where
  // GetParent gives the owner. GA_ROOTOWNER follows both kinds of link.
  EXPECT_EQ(GetAncestor(popup, GA_PARENT), GetDesktopWindow());
  EXPECT_EQ(GetAncestor(popup, GA_ROOTOWNER), owner);
  EXPECT_EQ(GetWindow(owner, GW_OWNER), nullptr);

  // The owner rises, and takes its pop-up along above it.
  ASSERT_TRUE(SetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
  EXPECT_EQ(EnumeratedAmong({owner, popup, other}), (std::vector<HWND>{popup, owner, other}));
  // GW_HWNDNEXT gives the next window below, so nothing lies between the pop-up and its owner.
  EXPECT_EQ(GetWindow(popup, GW_HWNDNEXT), owner);

  // Topmost windows form a band above all others. HWND_TOP then lifts the owner only to the top of
  // the ordinary windows, still below other. The zeros for place and size are ignored because of
  // SWP_NOMOVE and SWP_NOSIZE.
  ASSERT_TRUE(SetWindowPos(other, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
  EXPECT_TRUE(GetWindowLongW(other, GWL_EXSTYLE) & WS_EX_TOPMOST);
  ASSERT_TRUE(SetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
  EXPECT_EQ(EnumeratedAmong({owner, popup, other}), (std::vector<HWND>{other, popup, owner}))
      << "a topmost window stays above the others";

  // Destroying the owner destroys what it owns.
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(popup));
}

// A new child goes below its siblings, the reverse of top-level windows, where the newest comes
// first. GW_CHILD therefore finds the oldest child.
TEST(Windows, ChildWindowsFollowTheOrderOfTheirCreation) {
  TestWindows windows;
  const HWND parent = windows.Create(WS_POPUP, 0, 0, 100, 100);
  const HWND first = windows.Create(WS_CHILD, 0, 0, 10, 10, parent);
  const HWND inner = windows.Create(WS_CHILD, 0, 0, 5, 5, first);
  const HWND second = windows.Create(WS_CHILD, 20, 0, 10, 10, parent);
  EXPECT_EQ(GetWindow(parent, GW_CHILD), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  EXPECT_EQ(GetWindow(second, GW_HWNDPREV), first);
  EXPECT_EQ(GetParent(inner), first);
  EXPECT_EQ(GetAncestor(inner, GA_ROOT), parent);
  // The search starts behind first and looks at direct children only, so inner cannot be found.
  // The null text matches any.
  EXPECT_EQ(FindWindowExW(parent, first, windows.ClassName(), nullptr), second);

  EXPECT_EQ(desktop_test::EnumeratedChildren(parent), (std::vector<HWND>{first, inner, second}))
      << "each child followed by its own";
}

TEST(Windows, AHiddenWindowIsNotVisibleAndPointsPassThroughIt) {
  TestWindows windows;
  const HWND below = windows.Create(WS_POPUP | WS_VISIBLE, 613, 411, 60, 50);
  // Created later at the same place, this window lies above below, so only its visibility decides
  // which of the two is hit.
  const HWND hidden = windows.Create(WS_POPUP, 613, 411, 60, 50);
  const HWND child = windows.Create(WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, below);
  const HWND hiddenParent = windows.Create(WS_POPUP, 0, 0, 10, 10);
  const HWND childOfHidden = windows.Create(WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, hiddenParent);
  EXPECT_FALSE(IsWindowVisible(hidden));
  EXPECT_TRUE(IsWindowVisible(below));
  // The child has WS_VISIBLE itself, but IsWindowVisible also needs that style on each of its
  // ancestors.
  EXPECT_FALSE(IsWindowVisible(childOfHidden)) << "visible only when its parent is";

  // The child covers 623 to 643 across and 421 to 441 down. The first point is only 2 pixels
  // inside below and misses it; the second, at 625 and 425, lies in both.
  EXPECT_EQ(WindowFromPoint({615, 413}), below);
  EXPECT_EQ(WindowFromPoint({625, 425}), child) << "the deepest window there";
  // ShowWindow returns whether the window was visible before, not whether the call succeeded.
  // SW_SHOWNA shows it without activating it.
  EXPECT_FALSE(ShowWindow(hidden, SW_SHOWNA)) << "it was hidden";
  EXPECT_TRUE(IsWindowVisible(hidden));
  EXPECT_EQ(WindowFromPoint({615, 413}), hidden);
  EXPECT_TRUE(ShowWindow(hidden, SW_HIDE));
  EXPECT_EQ(WindowFromPoint({615, 413}), below);
}

TEST(Windows, CoordinatesOfAChildFollowItsMovedParent) {
  TestWindows windows;
  const HWND parent = windows.Create(WS_POPUP | WS_BORDER, 100, 80, 300, 200);
  const HWND child = windows.Create(WS_CHILD, 10, 20, 50, 40, parent);
  ASSERT_TRUE(MoveWindow(parent, 250, 150, 300, 200, FALSE));
  const int border = GetSystemMetrics(SM_CXBORDER);
  // A child is placed in its parent's client area, which begins inside the border. With a border
  // of 1 this gives a left of 261 and a top of 171.
  const int left = 250 + border + 10, top = 150 + border + 20;

  RECT rect;
  ASSERT_TRUE(GetWindowRect(child, &rect));
  EXPECT_EQ(rect.left, left);
  EXPECT_EQ(rect.top, top);
  EXPECT_EQ(rect.right, left + 50);
  EXPECT_EQ(rect.bottom, top + 40);
  // A client rectangle starts at 0, 0, so right and bottom are the size itself. The child has no
  // border and keeps 50 by 40; the parent loses one on each side, leaving 298 of 300 when it is 1
  // wide.
  ASSERT_TRUE(GetClientRect(child, &rect));
  EXPECT_EQ(rect.right, 50);
  EXPECT_EQ(rect.bottom, 40);
  ASSERT_TRUE(GetClientRect(parent, &rect));
  EXPECT_EQ(rect.right, 300 - 2 * border);

  POINT point{3, 4};
  ASSERT_TRUE(ClientToScreen(child, &point));
  EXPECT_EQ(point.x, left + 3);
  EXPECT_EQ(point.y, top + 4);
  ASSERT_TRUE(ScreenToClient(child, &point));
  EXPECT_EQ(point.x, 3);
  EXPECT_EQ(point.y, 4);

  POINT points[2] = {{0, 0}, {5, 6}};
  // The result packs the shift that was added, x in the low word and y in the high one. A null
  // window stands for the screen.
  EXPECT_EQ(MapWindowPoints(child, nullptr, points, 2), MAKELONG(left, top));
  EXPECT_EQ(points[1].x, left + 5);
  EXPECT_EQ(points[1].y, top + 6);
  // Takes the screen points left by the previous call. The shift is negative now, and MAKELONG
  // keeps the low 16 bits of each part. The child's origin comes out as 10, 20, its place in the
  // parent.
  EXPECT_EQ(MapWindowPoints(nullptr, parent, points, 2), MAKELONG(-(250 + border), -(150 + border)));
  EXPECT_EQ(points[0].x, 10);
  EXPECT_EQ(points[0].y, 20);
}

TEST(Windows, ADestroyedWindowsHandleFailsEveryCall) {
  TestWindows windows;
  const HWND window = windows.Create(WS_POPUP, 0, 0, 10, 10);
  ASSERT_TRUE(DestroyWindow(window));
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(IsWindowVisible(window));
  RECT rect;
  POINT point{};
  WCHAR text[8];
  // The calls are wrapped in functions so that each runs inside the loop, right after the last
  // error is cleared. A row without a third value uses the default Wine error.
  struct Case {
    const char *call;
    std::function<bool()> fails;
    DWORD wineError = ERROR_INVALID_WINDOW_HANDLE;  // what Wine answers instead
  };
  // Some of these results also occur with a live window: ShowWindow returns zero for one that was
  // hidden, SetWindowLongPtrW for a previous value of zero, and GetWindow null where there is no
  // owner. The error checked in the loop is what proves the failure.
  const Case cases[] = {
      {"GetWindowRect", [&] { return !GetWindowRect(window, &rect); }},
      {"GetClientRect", [&] { return !GetClientRect(window, &rect); }},
      {"GetClassNameW", [&] { return GetClassNameW(window, text, 8) == 0; }, ERROR_INVALID_PARAMETER},
      {"GetWindowTextW", [&] { return GetWindowTextW(window, text, 8) == 0; }},
      {"SetWindowTextW", [&] { return !SetWindowTextW(window, OLESTR("x")); }},
      {"GetWindowLongW", [&] { return GetWindowLongW(window, GWL_STYLE) == 0; }},
      {"SetWindowLongPtrW", [&] { return SetWindowLongPtrW(window, GWLP_USERDATA, 1) == 0; }},
      {"SetWindowPos", [&] { return !SetWindowPos(window, HWND_TOP, 0, 0, 1, 1, SWP_NOZORDER); }},
      {"MoveWindow", [&] { return !MoveWindow(window, 0, 0, 1, 1, FALSE); }},
      {"ShowWindow", [&] { return !ShowWindow(window, SW_SHOW); }},
      {"ClientToScreen", [&] { return !ClientToScreen(window, &point); }},
      {"GetParent", [&] { return GetParent(window) == nullptr; }},
      {"GetWindow", [&] { return GetWindow(window, GW_OWNER) == nullptr; }},
      {"GetWindowThreadProcessId", [&] { return GetWindowThreadProcessId(window, nullptr) == 0; }},
      {"DestroyWindow", [&] { return !DestroyWindow(window); }, ERROR_ACCESS_DENIED},
  };
  for (const Case &c : cases) {
    SetLastError(0);
    EXPECT_TRUE(c.fails()) << c.call;
    const DWORD error =
        qxtest::RunningUnderWine() ? c.wineError : static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_EQ(GetLastError(), error) << c.call;
  }
  const HWND next = windows.Create(WS_POPUP, 0, 0, 10, 10);
  // If the value came back at once, code still holding the old handle would act on the new window.
  EXPECT_NE(next, window) << "a handle is not reused at once";
}

// The desktop is the root of the window tree, so it has no parent. Its rectangle starts at 0, 0,
// which makes right and bottom equal to the screen's width and height.
TEST(Windows, TheDesktopWindowCoversTheScreen) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  RECT rect;
  ASSERT_TRUE(GetWindowRect(GetDesktopWindow(), &rect));
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, width);
  EXPECT_EQ(rect.bottom, height);
  EXPECT_EQ(GetAncestor(GetDesktopWindow(), GA_PARENT), nullptr);
}

}  // namespace
