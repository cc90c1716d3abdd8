// A SELECT element of a scripted page, as the browser side shows it through
// dispatch: its options, selection, scrolling, bounding rectangle and the
// document's hit test. Options lie one below the other, itemHeight pixels
// each, from the element's top, scrolled by scrollTop. What the library
// writes and how often it probes the page is kept.
#pragma once
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "late_bound.h"

namespace qxOpenAppHook::testing {

struct PageOption {
  qx::com::WString text;
  bool selected = false;
  bool disabled = false;
};

struct ScriptedSelect {
  std::vector<PageOption> options;
  bool multiple = false;
  // In the page's client coordinates; right and bottom outside.
  RECT box{20, 100, 140, 180};
  LONG itemHeight = 16;
  LONG scrollTop = 0;

  // "selectedIndex=2", "scrollTop=320", "focus", "selected 1=true", in order.
  std::vector<std::string> writes;
  int probes = 0;

  static std::shared_ptr<ScriptedSelect> WithItems(std::initializer_list<const OLECHAR *> texts);
  void Select(std::initializer_list<LONG> indexes);
  std::vector<LONG> SelectedIndexes() const;
  LONG SelectedIndex() const;
  // As the browser takes a written "selectedIndex": that option alone.
  void SetSelectedIndex(LONG index);
  // The option under a point relative to the element, if one is there.
  std::optional<LONG> OptionAt(LONG x, LONG y) const;
  // A click on an option: Control toggles it, a plain click selects it alone.
  void ApplyClick(LONG index, LONG shift);
};

// The element over the model, with "options", "ownerDocument" and the rest.
qx::com::ComPtr<LateBound> MakeSelectElement(const std::shared_ptr<ScriptedSelect> &page);

}  // namespace qxOpenAppHook::testing
