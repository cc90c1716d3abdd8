/*
 * Answers window and picture queries from a table of fake windows instead of the real desktop.
 * Both services share one desktop object: capturing a window stores a picture there and returns
 * its number, and the picture service turns that number back into the picture. Windows have to be
 * added through Add, which also notes their owner for the reverse lookup. Calls to the services
 * are recorded before they are answered, so failed ones can be checked too.
 */
#include "fake_desktop.h"

#include "qxcom/bstr.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;

class FakeWindowList : public qx::com::ComObject<qx::com::MultiThreaded, IqxWindowList> {
 public:
  explicit FakeWindowList(std::vector<HWND> windows) : windows_(std::move(windows)) {}

  HRESULT STDMETHODCALLTYPE GetCount(LONG *count) override {
    *count = static_cast<LONG>(windows_.size());
    return S_OK;
  }
  // The pointer leads into the list's own storage, so it is valid no longer than the list itself.
  HRESULT STDMETHODCALLTYPE GetItem(LONG index, HWND **window) override {
    if (index < 0 || index >= static_cast<LONG>(windows_.size())) return E_INVALIDARG;
    *window = &windows_[static_cast<size_t>(index)];
    return S_OK;
  }

 private:
  std::vector<HWND> windows_;
};

}  // namespace

// The picture serves as its own size object, so the extra reference is the one the caller has to
// release.
HRESULT FakePicture::GetSize(IqxPictureSize **size) {
  *size = this;
  AddRef();
  return S_OK;
}

DWORD FakePicture::GetPixel(LONG x, LONG y) {
  // Points outside the picture give 0xFFFFFFFF, the value GDI's GetPixel uses for an invalid
  // colour.
  if (x < 0 || y < 0 || x >= pixels_.Width() || y >= pixels_.Height()) return 0xFFFFFFFF;
  return pixels_.At(x, y);
}

FakeWindow &FakeDesktop::Add(DWORD owner, FakeWindow window) {
  // The handle is read before the window is moved into the list. The reference returned can be
  // invalidated by a later Add for the same owner, when the vector grows.
  ownerOf[window.handle] = owner;
  return windowsByOwner[owner].emplace_back(std::move(window));
}

FakeWindow *FakeDesktop::Find(HWND handle) {
  for (auto &[owner, windows] : windowsByOwner)
    for (FakeWindow &window : windows)
      if (window.handle == handle) return &window;
  return nullptr;
}

HRESULT FakeWindowService::GetOwnerWindows(DWORD owner, IqxWindowList **windows) {
  Record(6, static_cast<LONG>(owner));
  *windows = nullptr;
  auto found = desktop_->windowsByOwner.find(owner);
  // An unknown owner is an error, while a known owner whose windows are gone gets an empty list.
  if (found == desktop_->windowsByOwner.end()) return E_INVALIDARG;
  std::vector<HWND> handles;
  for (const FakeWindow &window : found->second) handles.push_back(window.handle);
  ComPtr<IqxWindowList> list(qx::com::CreateObject<FakeWindowList>(std::move(handles)));
  *windows = list.Detach();
  return S_OK;
}

HWND FakeWindowService::FindWindowByClass(LPCOLESTR className, LPCOLESTR text) {
  // The first argument is the slot that tests read back from the recorded call, 32 here.
  Record(32, className, text);
  // The fake windows have no text, so asking for a non-empty one matches nothing.
  if (!className || (text && *text)) return nullptr;
  // Among several matches the lowest owner number wins, then the window added first. The class
  // must match exactly, including case.
  for (const auto &[owner, windows] : desktop_->windowsByOwner)
    for (const FakeWindow &window : windows)
      if ((window.style & WS_VISIBLE) && window.className == className) return window.handle;
  return nullptr;
}

HRESULT FakeWindowService::GetClassName(HWND window, BSTR *name) {
  Record(15, window);
  const FakeWindow *found = desktop_->Find(window);
  if (!found) return E_INVALIDARG;
  *name = SysAllocString(found->className.c_str());
  return S_OK;
}

HRESULT FakeWindowService::GetWindowRect(HWND window, RECT *rectangle) {
  Record(18, window);
  const FakeWindow *found = desktop_->Find(window);
  if (!found) return E_INVALIDARG;
  *rectangle = found->rect;
  return S_OK;
}

DWORD FakeWindowService::GetStyle(HWND window) {
  Record(23, window);
  const FakeWindow *found = desktop_->Find(window);
  return found ? found->style : 0;
}

LONG FakeWindowService::ProbePopupState(HWND window) {
  Record(29, window);
  const FakeWindow *found = desktop_->Find(window);
  // An unknown window answers -1, which is neither of the open states 0 and 1.
  return found ? found->popupState : -1;
}

BOOL FakeWindowService::CaptureWindow(HWND window, LONG flags, LONG *capture) {
  Record(57, window, flags);
  const FakeWindow *found = desktop_->Find(window);
  if (!found || !found->picture) return FALSE;
  // The picture is rendered at the moment of capture, so later changes to the page do not alter
  // it. Numbers start at 1, being the count after the append.
  desktop_->captures.emplace_back(qx::com::CreateObject<FakePicture>(found->picture()));
  *capture = static_cast<LONG>(desktop_->captures.size());
  return TRUE;
}

HRESULT FakeWindowService::GetWindowOwner(HWND window, DWORD *owner, DWORD *second) {
  // One object serves two interfaces, so calls through this one are recorded under a name of their
  // own.
  RecordAs("WindowOwners", 14, window);
  auto found = desktop_->ownerOf.find(window);
  if (found == desktop_->ownerOf.end()) return E_INVALIDARG;
  *owner = found->second;
  *second = 0;
  return S_OK;
}

HRESULT FakePictureService::GetPicture(LONG capture, IqxPicture **picture) {
  Record(13, capture);
  *picture = nullptr;
  // Capture 1 is stored at index 0, so 0 and numbers above the count are refused.
  if (capture < 1 || capture > static_cast<LONG>(desktop_->captures.size())) return E_INVALIDARG;
  ComPtr<IqxPicture> found(desktop_->captures[static_cast<size_t>(capture - 1)].Get());
  *picture = found.Detach();
  return S_OK;
}

}  // namespace qxOpenAppHook::testing
