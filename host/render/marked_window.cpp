/*
 * Cuts the window out of the screen picture and, if an element is given, moves its area into
 * window coordinates and frames it there.
 */
#include "host/render/marked_window.h"

namespace qx::host::render {

Picture MarkedWindow(const Picture &screen, const Area &window, const std::optional<Area> &element) {
  Picture picture = screen.Cut(window, Rgb(0, 0, 0));
  if (!element) return picture;
  const Area inWindow{element->left - window.left, element->top - window.top, element->right - window.left,
                      element->bottom - window.top};
  // Each turn draws one line further out. For an element starting at column 10 the lines fall on
  // columns 8 and 7, leaving 9 clear.
  for (std::int32_t line = 1; line <= kMarkWidth; ++line)
    picture.Frame({inWindow.left - line - 1, inWindow.top - line - 1, inWindow.right + line + 1,
                   inWindow.bottom + line + 1},
                  kMarkColour);
  return picture;
}

}  // namespace qx::host::render
