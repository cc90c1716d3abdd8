// The object the host is playing, known to the notification service by its id.
#pragma once
#include "host/callrecord/recorded_object.h"
#include "host_playback_impl.h"
#include "qxcom/object.h"

namespace qx::host {

class PlaybackObject
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxPlaybackObjectImpl<PlaybackObject>>,
      public RecordedObject {
 public:
  PlaybackObject(std::shared_ptr<CallRecorder> recorder, LONG id);

  HRESULT STDMETHODCALLTYPE GetId(LONG *id) override;

 private:
  LONG id_;
};

}  // namespace qx::host
