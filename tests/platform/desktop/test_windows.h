// A window class of the test's own, whose procedure records the messages it
// gets and leaves them to DefWindowProcW, and the windows made of it, all
// destroyed when the test ends.
#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "qxcom/wstring.h"

namespace desktop_test {

struct Message {
  HWND window;
  UINT message;
};

class TestWindows {
 public:
  // A procedure may answer a message itself: it sets *handled.
  using Answer = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM, bool *handled)>;

  explicit TestWindows(const WCHAR *className = OLESTR("QxDesktopTestWindow"));
  ~TestWindows();
  TestWindows(const TestWindows &) = delete;
  TestWindows &operator=(const TestWindows &) = delete;

  HWND Create(DWORD style, int x, int y, int width, int height, HWND parent = nullptr,
              const WCHAR *text = OLESTR(""), DWORD exStyle = 0, void *createParams = nullptr);
  const WCHAR *ClassName() const { return className_.c_str(); }
  std::vector<Message> &Messages() { return messages_; }
  // The messages of the given kinds, in the order they came.
  std::vector<Message> MessagesOf(std::initializer_list<UINT> kinds) const;
  void SetAnswer(Answer answer) { answer_ = std::move(answer); }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  qx::com::WString className_;
  std::vector<HWND> windows_;
  std::vector<Message> messages_;
  Answer answer_;
};

// The windows among these that EnumWindows lists, in its order.
std::vector<HWND> EnumeratedAmong(std::initializer_list<HWND> windows);
// What EnumChildWindows lists, in its order.
std::vector<HWND> EnumeratedChildren(HWND parent);

}  // namespace desktop_test
