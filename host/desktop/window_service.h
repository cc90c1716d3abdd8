// The host's window service (IqxWindowService) over the simulated desktop, with its second interface,
// the owners of windows. A window's owner identifier is its simulated process, the second identifier
// its thread. Lookups by class search the top-level windows, topmost first.
#pragma once
#include <memory>

#include "host/callrecord/recorded_object.h"
#include "host/desktop/desktop.h"
#include "host_windows_impl.h"
#include "qxcom/object.h"

namespace qx::host::desktop {

class WindowService : public qx::com::ComObject<qx::com::MultiThreaded, IqxWindowServiceImpl<WindowService>,
                                                IqxWindowOwnersImpl<WindowService>>,
                      public RecordedObject {
 public:
  WindowService(std::shared_ptr<CallRecorder> recorder, std::shared_ptr<Desktop> desktop)
      : RecordedObject(std::move(recorder), "Windows"), desktop_(std::move(desktop)) {}

  HRESULT STDMETHODCALLTYPE GetOwnerWindows(DWORD owner, IqxWindowList **windows) override;
  HRESULT STDMETHODCALLTYPE GetClassName(HWND window, BSTR *name) override;
  HRESULT STDMETHODCALLTYPE GetWindowRect(HWND window, RECT *rectangle) override;
  DWORD STDMETHODCALLTYPE GetStyle(HWND window) override;
  LONG STDMETHODCALLTYPE ProbePopupState(HWND window) override;
  HWND STDMETHODCALLTYPE FindWindowByClass(LPCOLESTR className, LPCOLESTR text) override;
  BOOL STDMETHODCALLTYPE CaptureWindow(HWND window, LONG flags, LONG *capture) override;

  HRESULT STDMETHODCALLTYPE GetWindowOwner(HWND window, DWORD *owner, DWORD *second) override;

 private:
  DWORD OwnerOf(HWND window) const;
  std::shared_ptr<Desktop> desktop_;
};

}  // namespace qx::host::desktop
