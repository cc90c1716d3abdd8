#include "webcontrols/select/page_item_probe.h"

#include <optional>

#include "webcontrols/select/select_failures.h"

namespace qxOpenAppHook {
namespace {

using qx::com::Variant;

struct Probe {
  CqxDispDriver document;

  // The index of the option at a point of the page, if an option is there.
  std::optional<LONG> OptionAt(LONG x, LONG y) const {
    Variant found = document.CallMethod(OLESTR("elementFromPoint"), Variant::Int(x), Variant::Int(y));
    if (found.vt != VT_DISPATCH || !found.pdispVal) return std::nullopt;
    CqxDispDriver element(found.pdispVal);
    if (element.GetString(OLESTR("tagName")) != OLESTR("OPTION")) return std::nullopt;
    return element.GetInt(OLESTR("index"));
  }
  bool IsOptionAt(LONG x, LONG y, LONG index) const { return OptionAt(x, y) == index; }
};

struct Point {
  LONG x, y;
  LONG option;
};

// The first point of the box's inside that shows an option: its centre, its
// centre row, its centre column, then every point row by row.
std::optional<Point> FindVisibleOption(const Probe &probe, const RECT &box) {
  const LONG cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  auto at = [&](LONG x, LONG y) -> std::optional<Point> {
    if (std::optional<LONG> option = probe.OptionAt(x, y)) return Point{x, y, *option};
    return std::nullopt;
  };
  if (auto found = at(cx, cy)) return found;
  for (LONG x = box.left + 1; x < box.right; ++x)
    if (auto found = at(x, cy)) return found;
  for (LONG y = box.top + 1; y < box.bottom; ++y)
    if (auto found = at(cx, y)) return found;
  for (LONG y = box.top + 1; y < box.bottom; ++y)
    for (LONG x = box.left + 1; x < box.right; ++x)
      if (auto found = at(x, y)) return found;
  return std::nullopt;
}

// The height of the option at (x, y): how far its pixels reach up and down
// the column, less one.
LONG OptionHeight(const Probe &probe, const RECT &box, const Point &at) {
  LONG top = at.y, bottom = at.y;
  while (box.top < top && probe.IsOptionAt(at.x, top - 1, at.option)) --top;
  while (bottom < box.bottom && probe.IsOptionAt(at.x, bottom + 1, at.option)) ++bottom;
  return bottom - top;
}

// Whether index lies between the first and the last option the column shows.
bool IsInView(const Probe &probe, const RECT &box, LONG x, LONG index) {
  LONG first = -1, last = -1;
  for (LONG y = box.top + 1; y < box.bottom && first < 0; ++y) first = probe.OptionAt(x, y).value_or(-1);
  for (LONG y = box.bottom - 1; y > box.top && last < 0; --y) last = probe.OptionAt(x, y).value_or(-1);
  return first <= index && index <= last;
}

}  // namespace

RECT ProbeItemRect(const CqxDispDriver &element, LONG index, const qx::com::WString &caption,
                   bool allowScroll) {
  const CqxDispDriver bounds(element.CallMethod(OLESTR("getBoundingClientRect")));
  const RECT box{bounds.GetInt(OLESTR("left")), bounds.GetInt(OLESTR("top")), bounds.GetInt(OLESTR("right")),
                 bounds.GetInt(OLESTR("bottom"))};
  const Probe probe{element.GetObjectProperty(OLESTR("ownerDocument"))};

  const std::optional<Point> visible = FindVisibleOption(probe, box);
  if (!visible) throw ListItemInvisible(caption);
  const LONG x0 = visible->x;
  if (!IsInView(probe, box, x0, index) && allowScroll) {
    // Options lie one above the other, each its height and a pixel apart.
    element.PutInt(OLESTR("scrollTop"), index * (OptionHeight(probe, box, *visible) + 1));
    if (!IsInView(probe, box, x0, index)) throw ListItemInvisible(caption);
  }

  std::optional<LONG> top;
  for (LONG y = box.top; y < box.bottom && !top; ++y)
    if (probe.IsOptionAt(x0, y, index)) top = y;
  if (!top) throw ListItemInvisible(caption);
  std::optional<LONG> left;
  for (LONG x = box.left; x < box.right && !left; ++x)
    if (probe.IsOptionAt(x, *top, index)) left = x;
  if (!left) throw ListItemInvisible(caption);
  LONG right = *left, bottom = *top;
  while (right + 1 < box.right && probe.IsOptionAt(right + 1, *top, index)) ++right;
  while (bottom + 1 < box.bottom && probe.IsOptionAt(*left, bottom + 1, index)) ++bottom;
  // Handed out as every other rectangle of an item: right and bottom the
  // first pixels outside it, so that its width is right - left.
  return {*left - box.left, *top - box.top, right + 1 - box.left, bottom + 1 - box.top};
}

}  // namespace qxOpenAppHook
