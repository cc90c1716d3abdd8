// The playback service: whether the host is playing a test, and the object it
// is playing.
#pragma once
#include <optional>

#include "host/playback/playback_object.h"

namespace qx::host {

inline constexpr GUID kPlaybackService = {
    0x555A3A53, 0x8D35, 0x4F93, {0x95, 0x70, 0x00, 0x66, 0x2C, 0xF6, 0x27, 0xC6}};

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
