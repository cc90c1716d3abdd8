// A small, deterministic layout: the same page and view width give the same
// rectangles, pixel for pixel.
//
// Blocks (div, p, form, lists, headings, table parts...) stack from the top,
// as wide as their container; body has a margin of 8, paragraphs, headings
// and lists 8 above and below, lists and block quotes an indent of 24.
// Everything else flows in lines: words of texts and spaces as wide as the
// font draws them in their look (text_style.h) and as high as its lines, and
// controls of fixed sizes; a line wraps between items, is at least 18 high
// (a control's height plus 2 on a line with one) and centres its items. An
// inline element (a, span, label...) gets the box around its items. Controls,
// whose texts are in the controls' text (render::kControlText):
//   text boxes 160x22, check boxes and radio buttons 13x13, buttons their
//   label plus 16 by 22, text areas 200x40, single-line selects their
//   longest option plus 30 by 22; list boxes their longest option plus 10
//   (and a scroll bar of 16 when the options do not fit) by rows x 16 + 2,
//   rows being the size, or 4 for a multiple select without one.
// Options get their rectangles from their list box (ListBoxFrame); options
// of a single-line select, hidden inputs, head, scripts and elements with the
// hidden attribute or not displayed by the page's styles have no box.
#pragma once
#include <vector>

#include "host/engine/builtin/dom_tree.h"
#include "host/engine/builtin/text_style.h"
#include "host/engine/geometry.h"
#include "host/render/list_picture.h"

namespace qx::host::engine::builtin {

inline constexpr std::int32_t kListRowHeight = 16;
inline constexpr std::int32_t kControlHeight = 22;
// The drop-down arrow at the right of a single-line select.
inline constexpr std::int32_t kArrowWidth = 20;

// A word of a text where it was placed.
struct TextRun {
  ElementId owner = kNoElement;  // the text node
  Rect rect;
  qx::com::WString text;
  TextLook look;
};

struct Layout {
  std::vector<Rect> boxes;      // by node; empty: no box
  std::vector<bool> invisible;  // by node: in its place but not shown (visibility: hidden)
  std::vector<TextRun> texts;
  std::int32_t contentHeight = 0;
};

Layout LayOut(const DomTree &tree, std::int32_t viewWidth);

// The rows of a list box as they are placed and scrolled now, in the list
// box's own coordinates.
qx::host::render::ListFrame ListBoxFrame(const DomTree &tree, ElementId select, const Rect &box);

}  // namespace qx::host::engine::builtin
