// The object-use notification service: the notification target of a played
// object, by the object's id.
#pragma once
#include <map>

#include "host/playback/notification_target.h"

namespace qx::host {

class ObjectUseNotifier
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxObjectUseNotifierImpl<ObjectUseNotifier>>,
      public RecordedObject {
 public:
  explicit ObjectUseNotifier(std::shared_ptr<CallRecorder> recorder)
      : RecordedObject(std::move(recorder), "ObjectUseNotifier") {}

  NotificationTarget &AddTarget(LONG objectId);

  HRESULT STDMETHODCALLTYPE GetTarget(LONG objectId, IqxNotificationTarget **target) override;

 private:
  std::map<LONG, qx::com::ComPtr<NotificationTarget>> targets_;
};

}  // namespace qx::host
