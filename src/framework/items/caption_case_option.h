// Whether captions are matched with regard to case: the host option
// {0BE15905-46A9-40D6-9BE2-892EC4AABBD4}, read afresh for every search so
// that a change takes effect at once. Off when it cannot be read.
#pragma once

namespace qxOpenAppHook {

bool CaptionsMatchCase();

}  // namespace qxOpenAppHook
