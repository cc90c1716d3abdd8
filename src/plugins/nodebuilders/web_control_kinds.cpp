/*
 * Pairs each control kind with the interface and the object type name under which the node builder
 * attaches the control.
 */
#include "plugins/nodebuilders/web_control_kinds.h"

#include "qxbuttons.h"
#include "qxcombobox.h"
#include "qxeditbox.h"
#include "qxlistbox.h"

namespace qxOpenApps {

// The iid member is a reference, so it must be bound to something that outlives the call; the
// GUIDs that __uuidof refers to do.
WebControlAttachment AttachmentOf(WebControlKind kind) {
  switch (kind) {
    case WebControlKind::kButton:
      return {__uuidof(IqxControlButton), OLESTR("WebControlButton")};
    case WebControlKind::kCheckBox:
      return {__uuidof(IqxWebCheckBox), OLESTR("WebControlCheckBox")};
    case WebControlKind::kComboBox:
      return {__uuidof(IqxControlComboBox), OLESTR("WebControlComboBox")};
    case WebControlKind::kListBox:
      return {__uuidof(IqxControlListBox), OLESTR("WebControlListBox")};
    case WebControlKind::kRadioButton:
      return {__uuidof(IqxControlRadioButton), OLESTR("WebControlRadioButton")};
    // Leaving the switch here gives the function a return on every path, so a value outside the
    // enumeration also ends as a text box.
    case WebControlKind::kTextBox:
      break;
  }
  // The text box is attached under its actions.
  return {__uuidof(IqxGenericEditboxActions), OLESTR("WebControlTextBox")};
}

}  // namespace qxOpenApps
