// The list of a single-line select while it is open. The desktop makes it a
// window of the browser's class at `screen`; item rectangles are in that
// window's coordinates, and only the items in view have one.
#pragma once
#include <optional>
#include <vector>

#include "host/engine/element_id.h"
#include "host/engine/geometry.h"
#include "qxcom/wstring.h"

namespace qx::host::engine {

struct PopupItem {
  qx::com::WString text;
  bool disabled = false;
  bool inView = false;
  Rect rect;  // empty unless in view
};

struct PopupState {
  ElementId owner = kNoElement;  // the select element
  Rect screen;                   // the pop-up window on the screen
  int highlighted = -1;          // item index, -1 for none
  int firstInView = 0;
  std::vector<PopupItem> items;
  std::optional<Rect> scrollBar;  // when there are more items than rows
  bool above = false;             // opened above the element, near the screen bottom
};

}  // namespace qx::host::engine
