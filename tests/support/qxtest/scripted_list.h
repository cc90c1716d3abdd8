// The page side of the tests' combo and list boxes: a SELECT element as a
// few plain values the test sets and reads. The boxes' primitives act on it
// as a browser would, and keep what input they performed.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "qxcom/wstring.h"

namespace qxOpenAppHook::testing {

struct ScriptedOption {
  qx::com::WString text;
  bool selected = false;
  bool disabled = false;
};

struct ScriptedList {
  std::vector<ScriptedOption> options;
  bool multiple = false;
  bool open = false;
  // A browser that never shows the list, or never closes it after a choice.
  bool opensOnInput = true;
  bool closesOnSelection = true;
  // A list that stays open on the input that should close it.
  bool closesOnInput = true;
  // A combo box whose list stays open after a choice, so nothing waits for it
  // to close.
  bool keepsDropDownOpen = false;
  // Every primitive throws an exception no failure record describes.
  bool faultsUnexpectedly = false;
  LONG itemWidth = 120, itemHeight = 16;
  HWND window = reinterpret_cast<HWND>(0x5E1);

  // What the primitives did, in order: "open", "close", "select 2",
  // "click 1 right double 0x4000".
  std::vector<std::string> inputs;
  // How often the open state was asked.
  int openStateReads = 0;

  static ScriptedList WithItems(std::initializer_list<const OLECHAR *> texts);
  void Select(std::initializer_list<LONG> indexes);
  // The first selected index, -1 for none.
  LONG SelectedIndex() const;
  // A click on an option, as a browser takes it: Control toggles it, a
  // plain click selects it alone.
  void ApplyClick(LONG index, LONG shift);
  void ThrowIfFaulting() const;
};

}  // namespace qxOpenAppHook::testing
