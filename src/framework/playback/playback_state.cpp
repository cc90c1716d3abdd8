#include "framework/playback/playback_state.h"

#include "entry/services/host_service_cache.h"

namespace qxOpenAppHook {

using qxOpenApps::HostServiceCache;

bool IsHostPlaying() {
  HostServiceCache *cache = HostServiceCache::Current();
  qx::com::ComPtr<IqxPlayback> playback = cache ? cache->Playback() : nullptr;
  LONG playing = 0;
  return playback && SUCCEEDED(playback->GetPlaying(&playing)) && playing != 0;
}

}  // namespace qxOpenAppHook
