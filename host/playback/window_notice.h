// The window-notice service: the library tells the host about a window it is
// about to act on.
#pragma once
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host_playback_impl.h"
#include "qxcom/object.h"

namespace qx::host {

class WindowNotice : public qx::com::ComObject<qx::com::MultiThreaded, IqxWindowNoticeImpl<WindowNotice>>,
                     public RecordedObject {
 public:
  explicit WindowNotice(std::shared_ptr<CallRecorder> recorder)
      : RecordedObject(std::move(recorder), "WindowNotice") {}

  const std::vector<HWND> &Windows() const noexcept { return windows_; }

  HRESULT STDMETHODCALLTYPE NoticeWindow(HWND window) override;

 private:
  std::vector<HWND> windows_;
};

}  // namespace qx::host
