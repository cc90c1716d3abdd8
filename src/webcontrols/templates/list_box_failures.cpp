/*
 * Supplies the list box templates with their exceptions, their log texts and the check made on an
 * item before it is clicked. Texts about a single item share one prefix through ListItemText, and
 * click details get their key names from ShiftKeyText. Nothing is stored between calls.
 */
#include "webcontrols/templates/list_box_failures.h"

#include "framework/text/number_text.h"
#include "webcontrols/templates/shift_key_text.h"

namespace qxOpenAppHook {

using qx::com::WString;
using qx::com::WStringView;

namespace {

// rest follows the caption directly, so it must bring its own leading space.
WString ListItemText(WStringView caption, const OLECHAR *rest) {
  return WString(OLESTR("The listbox item ")).append(caption).append(rest);
}

}  // namespace

CqxInvokeException NoMultipleSelection() {
  return CqxInvokeException(OLESTR("The listbox does not support multiple selection."), WString(), ekError);
}

// Carries ekMessage rather than ekError; SelectItem throws it before clicking, when the item
// already has the wanted state.
CqxInvokeException ListItemAlreadyInState(WStringView caption, bool selected) {
  return CqxInvokeException(
      ListItemText(caption, selected ? OLESTR(" is already selected.") : OLESTR(" is already unselected.")),
      WString(), ekMessage);
}

// Returns quietly when the click may go ahead and throws otherwise. The disabled test comes first,
// so a disabled item is reported as such even when the point is also outside it.
void CheckListItemClick(WStringView caption, bool disabled, LONG x, LONG y, LONG itemWidth, LONG itemHeight) {
  if (disabled) throw CqxInvokeException(ListItemText(caption, OLESTR(" is disabled.")), WString(), ekError);
  // Only the pair (-1, -1) means no point was given; (-1, 5) goes on to the range test and fails
  // there.
  if (x == -1 && y == -1) return;
  // The right and bottom edges are exclusive: in an item 100 wide and 20 high, (99, 19) passes and
  // (100, 19) is refused.
  if (x < 0 || y < 0 || x >= itemWidth || y >= itemHeight) {
    WString message = OLESTR("There was an attempt to perform an action at point (");
    AppendDecimal(message, x);
    message.append(OLESTR(", "));
    AppendDecimal(message, y);
    message.append(OLESTR("), which is beyond the item's bounds."));
    throw CqxInvokeException(message, WString(), ekError);
  }
}

WString ListItemClickedText(WStringView caption, bool doubleClick, int button) {
  return ListItemText(caption, doubleClick ? OLESTR(" was double-clicked with the ")
                                           : OLESTR(" was clicked with the "))
      .append(button == 1 ? OLESTR("right") : OLESTR("left"))
      .append(OLESTR(" mouse button."));
}

WString ListClickDetails(LONG shift) {
  return WString(OLESTR("A click with ")).append(ShiftKeyText(shift)).append(OLESTR(" key pressed."));
}

WString ListClickAtPointDetails(LONG x, LONG y, LONG shift) {
  WString details = OLESTR("A click at point (");
  AppendDecimal(details, x);
  details.append(OLESTR(", "));
  AppendDecimal(details, y);
  return details.append(OLESTR(") with ")).append(ShiftKeyText(shift)).append(OLESTR(" key pressed."));
}

WString ListItemSelectedText(WStringView caption, bool selected) {
  return ListItemText(caption, selected ? OLESTR(" was selected.") : OLESTR(" was unselected."));
}

WString AllListItemsSelectedText(bool selected) {
  return selected ? OLESTR("All listbox items were selected.") : OLESTR("All listbox items were unselected.");
}

WString SelectionChangedText() { return OLESTR("The number of selected items has changed (see details)."); }

// Each entry that MultiSelect appends starts with its own line break, so the heading needs none,
// and the full stop lands after the last item.
WString SelectionChangedDetails(WStringView selectedItems) {
  return WString(OLESTR("The list of selected items:")).append(selectedItems).append(OLESTR("."));
}

}  // namespace qxOpenAppHook
