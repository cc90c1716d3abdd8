#include "framework/wait/wait_for_state.h"

#include "framework/options/host_option_values.h"

namespace qxOpenAppHook {
namespace {
// {9EB8E8E6-D2F2-4A8A-ADFB-492E8C0EAFEF}
constexpr GUID kStateChangeTimeoutOption = {
    0x9EB8E8E6, 0xD2F2, 0x4A8A, {0xAD, 0xFB, 0x49, 0x2E, 0x8C, 0x0E, 0xAF, 0xEF}};
}  // namespace

LONG StateChangeTimeout() { return ReadIntegerOption(kStateChangeTimeoutOption); }

}  // namespace qxOpenAppHook
