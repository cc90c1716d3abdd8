// An element of a loaded page, as the host names it for its nodes: stable
// while the page lives, never reused within one page.
#pragma once
#include <cstdint>

namespace qx::host::engine {

using ElementId = std::int32_t;
inline constexpr ElementId kNoElement = -1;

}  // namespace qx::host::engine
