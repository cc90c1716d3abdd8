// The control kind the host's recorder gives the element an input lands on,
// as far as the page tells it through the element's DOM members.
#pragma once
#include <oaidl.h>

#include <optional>

namespace qx::host::browsers {

enum class ControlKind : LONG {
  kButton = 1,
  kRadioButton = 2,
  kCheckBox = 3,
  kTextBox = 4,
  kListBox = 5,   // a select that shows its rows in the page
  kComboBox = 6,  // a select that opens a pop-up list
  kLink = 7,
};

// None for an element of no kind (a paragraph, a label, an anchor without
// an address).
std::optional<ControlKind> ControlKindOf(IDispatch *element);

// An input whose text is a secret: what is typed into it is never written
// out in the clear.
bool IsPasswordInput(IDispatch *element);

}  // namespace qx::host::browsers
