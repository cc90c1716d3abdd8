/*
 * Asks the host anew at each call, and takes a failed query for "not playing".
 */
#include "framework/playback/playback_state.h"

#include "entry/services/host_service_cache.h"

namespace qxOpenAppHook {

using qxOpenApps::HostService;

bool IsHostPlaying() {
  qx::com::ComPtr<IqxPlayback> playback = HostService<IqxPlayback>();
  LONG playing = 0;
  return playback && SUCCEEDED(playback->GetPlaying(&playing)) && playing != 0;
}

}  // namespace qxOpenAppHook
