// The top-level windows of one owner, topmost first, as the window service
// lists them; a handle's reference stays valid while the list lives.
#pragma once
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host_windows_impl.h"
#include "qxcom/object.h"

namespace qx::host::desktop {

class WindowList : public qx::com::ComObject<qx::com::MultiThreaded, IqxWindowListImpl<WindowList>>,
                   public RecordedObject {
 public:
  WindowList(std::shared_ptr<CallRecorder> recorder, std::vector<HWND> windows)
      : RecordedObject(std::move(recorder), "WindowList"), windows_(std::move(windows)) {}

  HRESULT STDMETHODCALLTYPE GetCount(LONG *count) override;
  // E_INVALIDARG outside 0 to count - 1.
  HRESULT STDMETHODCALLTYPE GetItem(LONG index, HWND **window) override;

 private:
  std::vector<HWND> windows_;
};

}  // namespace qx::host::desktop
