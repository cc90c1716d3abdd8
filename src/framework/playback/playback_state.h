// Whether the host is playing a test; a host without a playback service
// counts as not playing.
#pragma once

namespace qxOpenAppHook {

bool IsHostPlaying();

}  // namespace qxOpenAppHook
