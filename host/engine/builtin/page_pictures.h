// Pictures of a built-in page, drawn from its layout and state: the view
// with every control as it stands (a list box's selected rows in the
// highlight colour, as a focused list box shows them), and the open pop-up.
#pragma once
#include "host/engine/builtin/page_model.h"
#include "host/render/palette.h"
#include "host/render/picture.h"

namespace qx::host::engine::builtin {

// An area of the view; what lies outside the view is the window colour.
qx::host::render::Picture DrawPageArea(const PageModel &page, const Rect &area,
                                       const qx::host::render::Palette &colours);
// Empty (0 x 0) when no pop-up is open.
qx::host::render::Picture DrawPopup(const PageModel &page, const qx::host::render::Palette &colours);

}  // namespace qx::host::engine::builtin
