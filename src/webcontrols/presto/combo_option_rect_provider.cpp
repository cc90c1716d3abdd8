#include "webcontrols/presto/accessible_descendant.h"
#include "webcontrols/presto/opera_control_combo_box.h"

namespace qxOpenAppHook {
namespace {

constexpr int kLocationDropDownAccessible = 5611;

// The option's item in the open list, in screen coordinates, without the
// scroll bar; nothing when the list does not show it.
std::optional<RECT> VisibleOptionRect(HWND dropDown, const RECT &window, LONG optionIndex) {
  qx::com::ComPtr<IAccessible> list = WindowAccessible(dropDown, kLocationDropDownAccessible);
  qx::com::ComPtr<IAccessible> item =
      FindAccessibleDescendant(list.Get(), kRoleListItem, nullptr, kAnyPoint, optionIndex, kAnyDepth, true);
  if (!item) return std::nullopt;
  const std::optional<RECT> location = AccessibleLocation(item.Get());
  RECT shown{};
  if (!location || !IntersectRect(&shown, &*location, &window)) return std::nullopt;
  CutScrollBar(list.Get(), shown);
  return shown;
}

}  // namespace

// The host's click agent asks; whatever fails here fails its click.
VARIANT_BOOL CqxOperaControlComboBox::COptionRectProvider::GetActionRect(RECT *rect) {
  RECT window{};
  if (!rect || !GetWindowRect(dropDown_, &window)) return VARIANT_FALSE;
  try {
    const std::optional<RECT> shown = VisibleOptionRect(dropDown_, window, option_.GetInt(OLESTR("index")));
    if (!shown) return VARIANT_FALSE;
    *rect = *shown;
    OffsetRect(rect, -window.left, -window.top);
    return VARIANT_TRUE;
  } catch (...) {
    // Nothing leaves a COM method: the click agent sees a refusal.
    return VARIANT_FALSE;
  }
}

}  // namespace qxOpenAppHook
