// How a page asks its texts to look: the size and weight of the font and the
// colour, from the elements around the text. Headings, b, strong, th and
// small have the sizes and weights browsers give them; an element's style
// attribute may set color (a #rgb or #rrggbb value or a basic colour name),
// font-size (px or em) and font-weight (bold, bolder, normal or a number),
// each inherited by what the element holds. Anything else is ignored.
#pragma once
#include <optional>

#include "host/engine/builtin/dom_tree.h"
#include "host/render/glyphs.h"
#include "host/render/palette.h"

namespace qx::host::engine::builtin {

struct TextLook {
  qx::host::render::TextStyle style;
  std::optional<qx::host::render::Colour> colour;  // none: the default, the link colour in a link
};

TextLook TextLookOf(const DomTree &tree, ElementId node);

}  // namespace qx::host::engine::builtin
