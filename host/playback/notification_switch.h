// Whether the host wants object-use notifications.
#pragma once
#include "host/callrecord/recorded_object.h"
#include "host_playback_impl.h"
#include "qxcom/object.h"

namespace qx::host {

// Holds one flag that starts as true. SetActive replaces it and GetActive reports its value at the
// time of the call, so a change is seen only when the library asks again.
class NotificationSwitch
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxNotificationSwitchImpl<NotificationSwitch>>,
      public RecordedObject {
 public:
  explicit NotificationSwitch(std::shared_ptr<CallRecorder> recorder)
      : RecordedObject(std::move(recorder), "NotificationSwitch") {}

  void SetActive(bool active) noexcept { active_ = active; }

  HRESULT STDMETHODCALLTYPE GetActive(VARIANT_BOOL *active) override;

 private:
  bool active_ = true;
};

}  // namespace qx::host
