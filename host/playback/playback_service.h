// The playback service: whether the host is playing a test, and the object it
// is playing.
#pragma once
#include <optional>

#include "host/playback/playback_object.h"
#include "qxidentifiers.h"

namespace qx::host {

using qx::contract::kPlaybackService;

class PlaybackService : public qx::com::ComObject<qx::com::MultiThreaded, IqxPlaybackImpl<PlaybackService>>,
                        public RecordedObject {
 public:
  explicit PlaybackService(std::shared_ptr<CallRecorder> recorder)
      : RecordedObject(std::move(recorder), "Playback") {}

  // Playing from the start, as while a test runs.
  void SetPlaying(bool playing) noexcept { playing_ = playing; }
  // No id: nothing is being played.
  void SetCurrentObject(std::optional<LONG> id);

  HRESULT STDMETHODCALLTYPE GetCurrentObject(IqxPlaybackObject **object) override;
  HRESULT STDMETHODCALLTYPE GetPlaying(LONG *playing) override;

 private:
  bool playing_ = true;
  qx::com::ComPtr<PlaybackObject> current_;
};

}  // namespace qx::host
