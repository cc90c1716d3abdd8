/*
 * Answers questions about windows by combining the simulated desktop with the system's window
 * functions. The desktop supplies the top-level windows, the pictures and the content behind a
 * handle; class names, rectangles, styles and titles come from the system. OwnerOf decides whom a
 * window belongs to, both for listing an owner's windows and for naming the owner of one. Requests
 * are recorded before their arguments are checked, so failed ones are recorded too.
 */
#include "host/desktop/window_service.h"

#include "host/desktop/window_list.h"
#include "qxcom/result.h"

namespace qx::host::desktop {

DWORD WindowService::OwnerOf(HWND window) const {
  // A window with content reports its simulated process; for other windows the real process
  // identifier stands in.
  if (const WindowContent *content = desktop_->ContentOf(window)) return content->OwnerId();
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

HRESULT WindowService::GetOwnerWindows(DWORD owner, IqxWindowList **windows) {
  Record(6, static_cast<LONG>(owner));
  QX_RETURN_E_POINTER_IF_NULL(windows);
  std::vector<HWND> owned = desktop_->TopLevelWindows();
  // Removing in place keeps the desktop's order. An owner without windows gets an empty list, not
  // an error.
  std::erase_if(owned, [this, owner](HWND window) { return OwnerOf(window) != owner; });
  auto list = qx::com::MakeObject<WindowList>(Recorder(), std::move(owned));
  *windows = list.Detach();
  return *windows ? S_OK : E_OUTOFMEMORY;
}

HRESULT WindowService::GetClassName(HWND window, BSTR *name) {
  Record(15, window);
  QX_RETURN_E_POINTER_IF_NULL(name);
  *name = nullptr;
  WCHAR text[256];
  const int length = ::GetClassNameW(window, text, 256);
  // A class name is never empty, so a length of zero means that the system rejected the handle.
  if (length <= 0) return E_INVALIDARG;
  *name = SysAllocStringLen(text, static_cast<UINT>(length));
  return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT WindowService::GetWindowRect(HWND window, RECT *rectangle) {
  Record(18, window);
  QX_RETURN_E_POINTER_IF_NULL(rectangle);
  return ::GetWindowRect(window, rectangle) ? S_OK : E_INVALIDARG;
}

DWORD WindowService::GetStyle(HWND window) {
  Record(23, window);
  return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
}

LONG WindowService::ProbePopupState(HWND window) {
  Record(29, window);
  const WindowContent *content = desktop_->ContentOf(window);
  // A window without content answers like one that shows no pop-up.
  return content ? content->PopupState() : kNoPopupShown;
}

HWND WindowService::FindWindowByClass(LPCOLESTR className, LPCOLESTR text) {
  Record(32, className, text);
  const qx::com::WString wantedClass = className ? className : OLESTR("");
  const qx::com::WString wantedText = text ? text : OLESTR("");
  for (HWND window : desktop_->TopLevelWindows()) {
    if (!IsWindowVisible(window)) continue;
    WCHAR found[256];
    const int classLength = ::GetClassNameW(window, found, 256);
    // The class is compared before the title is read, because both use the same buffer.
    if (classLength <= 0 || wantedClass != qx::com::WStringView(found, static_cast<std::size_t>(classLength)))
      continue;
    const int textLength = GetWindowTextW(window, found, 256);
    if (wantedText == qx::com::WStringView(found, static_cast<std::size_t>(std::max(textLength, 0))))
      return window;
  }
  return nullptr;
}

BOOL WindowService::CaptureWindow(HWND window, LONG flags, LONG *capture) {
  Record(57, window, flags);
  if (!capture) return FALSE;
  *capture = 0;
  // The picture is kept by the desktop and the caller gets its number; on failure the number stays
  // 0.
  std::optional<qx::host::render::Picture> picture = desktop_->PictureOf(window);
  if (!picture) return FALSE;
  *capture = desktop_->KeepCapture(std::move(*picture));
  return TRUE;
}

HRESULT WindowService::GetWindowOwner(HWND window, DWORD *owner, DWORD *second) {
  RecordAs("WindowOwners", 14, window);
  if (!owner || !second) return E_POINTER;
  *owner = 0;
  *second = 0;
  // Both results are already zero here, so a dead handle leaves no old identifiers with the
  // caller.
  if (!IsWindow(window)) return E_INVALIDARG;
  *owner = OwnerOf(window);
  *second = GetWindowThreadProcessId(window, nullptr);
  return S_OK;
}

}  // namespace qx::host::desktop
