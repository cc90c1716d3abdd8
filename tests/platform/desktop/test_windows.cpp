/*
 * Gives a test its own window class and keeps track of the windows made from it. Windows calls the
 * static Procedure, which finds the live TestWindows through one shared pointer, records the
 * message, offers it to the test's answer and otherwise passes it to DefWindowProcW. Because of
 * that pointer, only one TestWindows may exist at a time. The enumeration helpers stand apart from
 * it and collect handles through callbacks.
 */
#include "test_windows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace desktop_test {

namespace {
TestWindows *current = nullptr;

struct Search {
  std::vector<HWND> wanted, found;
};

BOOL CALLBACK CollectWanted(HWND window, LPARAM lParam) {
  auto *s = reinterpret_cast<Search *>(lParam);
  // The result follows the system's order, not the order of `wanted`. Returning TRUE keeps the
  // enumeration going.
  if (std::find(s->wanted.begin(), s->wanted.end(), window) != s->wanted.end()) s->found.push_back(window);
  return TRUE;
}
BOOL CALLBACK CollectAll(HWND window, LPARAM lParam) {
  reinterpret_cast<std::vector<HWND> *>(lParam)->push_back(window);
  return TRUE;
}
}  // namespace

TestWindows::TestWindows(const WCHAR *className) : className_(className) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = className_.c_str();
  EXPECT_NE(RegisterClassExW(&windowClass), 0) << GetLastError();
  // Set before a window can be created, so the messages sent during creation are recorded too.
  current = this;
}

TestWindows::~TestWindows() {
  // Newest first, so children go before the parents they were created under. IsWindow skips those
  // the test has already destroyed. A class cannot be unregistered while it has windows, so that
  // comes after.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if (IsWindow(*it)) DestroyWindow(*it);
  EXPECT_TRUE(UnregisterClassW(className_.c_str(), GetModuleHandleW(nullptr))) << GetLastError();
  current = nullptr;
}

HWND TestWindows::Create(DWORD style, int x, int y, int width, int height, HWND parent, const WCHAR *text,
                         DWORD exStyle, void *createParams) {
  const HWND window = CreateWindowExW(exStyle, className_.c_str(), text, style, x, y, width, height, parent,
                                      nullptr, GetModuleHandleW(nullptr), createParams);
  EXPECT_NE(window, nullptr) << GetLastError();
  // A failed creation is stored as null, which IsWindow rejects in the destructor.
  windows_.push_back(window);
  return window;
}

std::vector<Message> TestWindows::MessagesOf(std::initializer_list<UINT> kinds) const {
  std::vector<Message> found;
  for (const Message &m : messages_)
    if (std::find(kinds.begin(), kinds.end(), m.message) != kinds.end()) found.push_back(m);
  return found;
}

LRESULT CALLBACK TestWindows::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (current) {
    // Recorded before the answer runs, so messages that the test answers itself are listed as
    // well.
    current->messages_.push_back({window, message});
    if (current->answer_) {
      bool handled = false;
      const LRESULT result = current->answer_(window, message, wParam, lParam, &handled);
      if (handled) return result;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

std::vector<HWND> EnumeratedAmong(std::initializer_list<HWND> windows) {
  Search search{windows, {}};
  EnumWindows(CollectWanted, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> EnumeratedChildren(HWND parent) {
  std::vector<HWND> found;
  // EnumChildWindows also descends into the children of children.
  EnumChildWindows(parent, CollectAll, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace desktop_test
