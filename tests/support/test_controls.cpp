#include "qxtest/test_controls.h"

#include <cstdio>
#include <string>

#include "webcontrols/templates/lazy_clicker.h"

namespace qxOpenAppHook::testing {

namespace {

const qx::com::WString &OptionText(const ScriptedList &list, LONG index) {
  list.ThrowIfFaulting();
  return list.options.at(static_cast<size_t>(index)).text;
}

// The button must be 0, 1 or 2, as it indexes the names. Going through DWORD keeps a negative
// shift at 32 bits: -1 prints as 0xffffffff even where long has 64.
std::string ClickText(LONG index, int button, bool doubleClick, LONG shift) {
  const char *buttons[] = {"left", "right", "middle"};
  char text[64];
  std::snprintf(text, sizeof text, "click %ld %s %s0x%lx", static_cast<long>(index), buttons[button],
                doubleClick ? "double " : "", static_cast<unsigned long>(static_cast<DWORD>(shift)));
  return text;
}

}  // namespace

bool TestComboBox::IsDropDownOpen() {
  list.ThrowIfFaulting();
  ++list.openStateReads;
  return list.open;
}

void TestComboBox::SetDropDownOpen(bool open) {
  list.ThrowIfFaulting();
  if (list.open == open) return;
  ClickNative(GetNodeObjectOrThrow().Get());
  list.inputs.push_back(open ? "open" : "close");
  if (open ? list.opensOnInput : list.closesOnInput) list.open = open;
}

qx::com::WString TestComboBox::GetDisplayedText() {
  const LONG selected = GetSelectedIndex();
  qx::com::WString text;
  // With nothing selected the index is -1, and the text stays empty.
  if (selected >= 0) GetItemText(text, selected);
  return text;
}

LONG TestComboBox::GetSelectedIndex() {
  list.ThrowIfFaulting();
  return list.SelectedIndex();
}

void TestComboBox::SelectItemAt(LONG index, const qx::com::WString &caption) {
  if (list.options.at(static_cast<size_t>(index)).disabled) throw ComboItemDisabled(caption);
  list.inputs.push_back("select " + std::to_string(index));
  // Shift 0 is a plain click, so the choice becomes the sole selection even in a multiple list.
  list.ApplyClick(index, 0);
  if (list.closesOnSelection) list.open = false;
}

void TestComboBox::GetItemText(qx::com::WString &text, LONG index) { text = OptionText(list, index); }

LONG TestComboBox::GetItemCount() {
  list.ThrowIfFaulting();
  return static_cast<LONG>(list.options.size());
}

bool TestListBox::SupportsMultipleSelection() {
  list.ThrowIfFaulting();
  return list.multiple;
}

void TestListBox::ClickItemAt(LONG index, const qx::com::WString &caption, LONG x, LONG y, LONG shift,
                              bool doubleClick, int button) {
  CheckListItemClick(caption, list.options.at(static_cast<size_t>(index)).disabled, x, y, list.itemWidth,
                     list.itemHeight);
  CqxLazyClicker::ClickRect(GetNodeKey(), list.window, GetItemRect(index, caption, true), x, y, shift,
                            doubleClick, button, false);
  list.inputs.push_back(ClickText(index, button, doubleClick, shift));
  list.ApplyClick(index, shift);
}

LONG TestListBox::GetSelectedIndex() {
  list.ThrowIfFaulting();
  return list.SelectedIndex();
}

bool TestListBox::IsItemSelected(LONG index) {
  list.ThrowIfFaulting();
  return list.options.at(static_cast<size_t>(index)).selected;
}

// Items are stacked from the top without any scroll offset: at the default size of 120 by 16, item
// 2 is {0, 32, 120, 48}.
RECT TestListBox::GetItemRect(LONG index, const qx::com::WString &, bool) {
  return {0, index * list.itemHeight, list.itemWidth, (index + 1) * list.itemHeight};
}

void TestListBox::GetItemText(qx::com::WString &text, LONG index) { text = OptionText(list, index); }

LONG TestListBox::GetItemCount() {
  list.ThrowIfFaulting();
  return static_cast<LONG>(list.options.size());
}

HRESULT SharedDispIdObject::Which(LONG *which) {
  ++leastDerivedCalls;
  *which = kLeastDerived;
  return S_OK;
}

HRESULT SharedDispIdObject::OnlyLeastDerived(LONG *value) {
  *value = 7;
  return S_OK;
}

// A failure code set by the test is returned as it is, and the output is then left unwritten.
HRESULT SharedDispIdObject::MostDerivedWhich(LONG *which) {
  if (FAILED(mostDerivedResult)) return mostDerivedResult;
  *which = kMostDerived;
  return S_OK;
}

}  // namespace qxOpenAppHook::testing
