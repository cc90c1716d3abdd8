// What the form controls of a page are, and the browsers' rules for them:
// the normalised input type, the options of a select and its selection, radio
// groups, texts as a script reads them.
#pragma once
#include <vector>

#include "host/engine/builtin/dom_tree.h"

namespace qx::host::engine::builtin {

// "text" for a missing or unknown type, as browsers answer it.
qx::com::WString InputType(const DomNode &input);
// "submit" unless the attribute names another button type.
qx::com::WString ButtonType(const DomNode &button);
bool IsTextBox(const DomNode &node);  // text-like inputs and textareas
bool IsCheckable(const DomNode &node);
bool IsButtonLike(const DomNode &node);

// Kept until the tree's shape changes: a caller that changes it holds no
// list across the change.
const std::vector<ElementId> &OptionsOf(const DomTree &tree, ElementId select);
ElementId SelectOf(const DomTree &tree, ElementId option);  // kNoElement outside a select
int OptionIndex(const DomTree &tree, ElementId option);     // -1 outside a select
bool IsMultiple(const DomNode &select);
std::int32_t SelectSize(const DomNode &select);  // the attribute, 0 when absent
// A list box shows rows in the page; otherwise the select opens a pop-up.
bool IsListBox(const DomNode &select);
std::int32_t ListBoxRows(const DomNode &select);
int SelectedIndex(const DomTree &tree, ElementId select);
// Selects one option and unselects every other (index -1 or out of range:
// none), as writing selectedIndex does, also on a multiple select.
void SelectOnly(DomTree &tree, ElementId select, int index);
// Writing an option's selected; a single-choice select keeps one selected.
void SetOptionSelected(DomTree &tree, ElementId option, bool selected);
// A single-line select with nothing selected selects its first enabled option.
void ResetSelectedness(DomTree &tree, ElementId select);
// Checks a check box or radio button; a radio unchecks the others of its group.
void SetChecked(DomTree &tree, ElementId input, bool checked);
bool IsDisabled(const DomTree &tree, ElementId element);  // also through a disabled select or fieldset

// Texts: whitespace runs collapsed to one space, ends trimmed.
qx::com::WString InnerText(const DomTree &tree, ElementId element);
qx::com::WString OptionValue(const DomTree &tree, ElementId option);
// The label of a button: its value (input) or its text (button element).
qx::com::WString ButtonLabel(const DomTree &tree, ElementId button);
std::int32_t MaxLength(const DomNode &node);  // -1 when not set

// Control state from the attributes, once after parsing; and of the nodes
// below `root`, after its content was replaced.
void InitialiseControls(DomTree &tree);
void InitialiseControls(DomTree &tree, ElementId root);

}  // namespace qx::host::engine::builtin
