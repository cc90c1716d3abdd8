/*
 * Keeps the selection as flags on the options, so several can be set at once, and SelectedIndex
 * reports the lowest.
 */
#include "qxtest/scripted_list.h"

#include <stdexcept>

namespace qxOpenAppHook::testing {

ScriptedList ScriptedList::WithItems(std::initializer_list<const OLECHAR *> texts) {
  ScriptedList list;
  for (const OLECHAR *text : texts) list.options.push_back({text});
  return list;
}

// Adds to the selection without clearing it, even in a single-selection list.
void ScriptedList::Select(std::initializer_list<LONG> indexes) {
  for (LONG index : indexes) options.at(static_cast<size_t>(index)).selected = true;
}

LONG ScriptedList::SelectedIndex() const {
  for (size_t i = 0; i < options.size(); ++i) {
    if (options[i].selected) return static_cast<LONG>(i);
  }
  return -1;
}

// With 0 and 2 selected in a multiple list, a Control click on 2 leaves 0, while a plain click on
// 1 leaves just 1.
void ScriptedList::ApplyClick(LONG index, LONG shift) {
  constexpr LONG kControl = 0x4000;
  ScriptedOption &clicked = options.at(static_cast<size_t>(index));
  if (multiple && (shift & kControl)) {
    clicked.selected = !clicked.selected;
    return;
  }
  for (ScriptedOption &option : options) option.selected = false;
  clicked.selected = true;
}

void ScriptedList::ThrowIfFaulting() const {
  if (faultsUnexpectedly) throw std::logic_error("scripted fault");
}

}  // namespace qxOpenAppHook::testing
