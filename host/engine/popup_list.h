// The list of an open single-line select, whichever engine's select it is:
// placed below the element, or above it when the screen has no room below
// and more above; at most kMostRows rows of kRowHeight in view, with a scroll
// bar for the rest; a highlight kept in view. Its picture and its
// hit-testing share one geometry, so a click lands on the row drawn there.
#pragma once
#include <vector>

#include "host/engine/popup_state.h"
#include "host/render/list_picture.h"
#include "host/render/palette.h"
#include "host/render/picture.h"

namespace qx::host::engine {

class PopupList {
 public:
  static constexpr std::int32_t kRowHeight = 18;
  static constexpr int kMostRows = 20;

  struct Item {
    qx::com::WString text;
    bool disabled = false;
  };

  // `element` and `screen` in screen coordinates; `highlighted` -1 for none.
  PopupList(ElementId owner, const Rect &element, const Rect &screen, std::vector<Item> items,
            int highlighted);

  ElementId Owner() const { return owner_; }
  int Highlighted() const { return highlighted_; }
  bool Enabled(int index) const;
  // The next enabled item from the highlight in the direction of `step`, or -1.
  int NextEnabled(int step) const;
  void Highlight(int index);        // any index in range, kept in view
  int ItemAt(Point inPopup) const;  // -1 for the border, the scroll bar or no item

  PopupState State() const;
  qx::host::render::Picture Draw(const qx::host::render::Palette &colours) const;

 private:
  qx::host::render::ListFrame Frame() const;

  ElementId owner_;
  std::vector<Item> items_;
  Rect screen_;
  bool above_ = false;
  int rowsInView_ = 0;
  int firstInView_ = 0;
  int highlighted_ = -1;
};

}  // namespace qx::host::engine
