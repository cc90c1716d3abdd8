/*
 * Holds the object being played, or null for none. SetCurrentObject makes a new object on each
 * call with an id, even for the same one.
 */
#include "host/playback/playback_service.h"

#include <new>

#include "qxcom/result.h"

namespace qx::host {

void PlaybackService::SetCurrentObject(std::optional<LONG> id) {
  current_ = id ? qx::com::MakeObject<PlaybackObject>(Recorder(), *id) : nullptr;
  // Null is expected without an id; with one it means the allocation failed.
  if (id && !current_) throw std::bad_alloc();
}

HRESULT PlaybackService::GetCurrentObject(IqxPlaybackObject **object) {
  Record(28);
  QX_RETURN_E_POINTER_IF_NULL(object);
  QX_RETURN_IF_FAILED(current_.CopyTo(object));
  return current_ ? S_OK : S_FALSE;
}

HRESULT PlaybackService::GetPlaying(LONG *playing) {
  Record(51);
  QX_RETURN_E_POINTER_IF_NULL(playing);
  *playing = playing_ ? 1 : 0;
  return S_OK;
}

}  // namespace qx::host
