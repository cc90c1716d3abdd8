#include "framework/items/caption_case_option.h"

#include "framework/options/host_option_values.h"
#include "qxidentifiers.h"

namespace qxOpenAppHook {
// A boolean true or any non-zero integer turns it on.
bool CaptionsMatchCase() { return ReadIntegerOption(qx::contract::kCaptionCaseOption) != 0; }

}  // namespace qxOpenAppHook
