// The windows and window classes of the process: one desktop, whose window
// is the parent of every top-level window. One lock guards it all; it is
// never held while a window procedure runs.
#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qx::platform::user {

struct WindowClass {
  std::u16string name;
  ATOM atom = 0;
  HINSTANCE instance = nullptr;
  WNDPROC procedure = nullptr;
  int windowExtraBytes = 0;
  int windows = 0;
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> windowClass;
  WNDPROC procedure = nullptr;
  HINSTANCE instance = nullptr;
  std::u16string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  std::vector<BYTE> extraBytes;
  Window *parent = nullptr;
  Window *owner = nullptr;
  std::vector<Window *> children;  // in z-order, the topmost first
  RECT rect{};                     // relative to the parent's client area
  RECT clientInsets{};             // the non-client frame on each side
  DWORD threadId = 0;
  bool destroying = false;
};

class Desktop {
 public:
  static Desktop &Instance();
  std::mutex &Mutex() { return mutex_; }

  // All below: the caller holds the lock.
  Window *Find(HWND handle) const;
  // The window of a handle, or null with ERROR_INVALID_WINDOW_HANDLE as the
  // thread's last error.
  Window *Lookup(HWND handle) const;
  Window *Root() { return root_.get(); }
  Window *Add(std::unique_ptr<Window> window);
  void Remove(Window *window);
  HWND NewHandle();

  std::shared_ptr<WindowClass> FindClass(LPCWSTR nameOrAtom, HINSTANCE instance, bool exactInstance) const;
  std::vector<std::shared_ptr<WindowClass>> &Classes() { return classes_; }
  ATOM NewAtom() { return nextAtom_++; }

  SIZE screen{1024, 768};
  COLORREF systemColours[31];

 private:
  Desktop();
  std::mutex mutex_;
  std::map<HWND, std::unique_ptr<Window>> windows_;
  std::unique_ptr<Window> root_;
  std::vector<std::shared_ptr<WindowClass>> classes_;
  UINT_PTR nextHandle_ = 0x20020;
  ATOM nextAtom_ = 0xC000;
};

// The screen position of a window's top-left corner and of its client area's.
POINT WindowOrigin(const Window *window);
POINT ClientOrigin(const Window *window);
RECT ScreenRect(const Window *window);
SIZE ClientSize(const Window *window);
// Whether the window and all its ancestors have WS_VISIBLE.
bool Visible(const Window *window);
bool IsTopLevel(const Window *window);

}  // namespace qx::platform::user
