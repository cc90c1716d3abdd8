// The picture a log shows at an error: the window the step acted in, cut
// from the screen, with a frame around the element it acted on so that a
// reader finds it at a glance. The screen's own picture is left as it is.
#pragma once
#include <optional>

#include "host/render/picture.h"

namespace qx::host::render {

inline constexpr Colour kMarkColour = Rgb(230, 0, 60);
// The frame's lines are this wide, a pixel away from the element's edge, so
// the element's own border stays in view.
inline constexpr std::int32_t kMarkWidth = 2;

// `window` and `element` in screen coordinates; what lies off the screen is
// black.
Picture MarkedWindow(const Picture &screen, const Area &window, const std::optional<Area> &element);

}  // namespace qx::host::render
