#include "framework/items/caption_case_option.h"

#include "framework/options/host_option_values.h"

namespace qxOpenAppHook {
namespace {

constexpr GUID kCaptionCaseOption = {
    0x0BE15905, 0x46A9, 0x40D6, {0x9B, 0xE2, 0x89, 0x2E, 0xC4, 0xAA, 0xBB, 0xD4}};

}  // namespace

// A boolean true or any non-zero integer turns it on.
bool CaptionsMatchCase() { return ReadIntegerOption(kCaptionCaseOption) != 0; }

}  // namespace qxOpenAppHook
