// The kinds of web control the controls node builders attach, and how each
// is attached to its node: under which interface and object type name.
#pragma once
#include <windows.h>

namespace qxOpenApps {

enum class WebControlKind { kButton, kCheckBox, kComboBox, kListBox, kRadioButton, kTextBox };

struct WebControlAttachment {
  const IID &iid;
  const OLECHAR *objectType;
};

WebControlAttachment AttachmentOf(WebControlKind kind);

// Every web control attachment has this priority.
inline constexpr LONG kWebControlPriority = 100;

}  // namespace qxOpenApps
