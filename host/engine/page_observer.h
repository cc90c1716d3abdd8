// What a page tells the layer above it (windows, nodes): the pop-up opened,
// changed or closed, the page went away, a dialog came or went. Calls come on
// the thread whose Sleep runs the page's reactions.
#pragma once
#include "qxcom/wstring.h"

namespace qx::host::engine {

class PageObserver {
 public:
  virtual void PopupOpened() {}
  virtual void PopupChanged() {}
  virtual void PopupClosed() {}
  // The page is unloaded; `target` is where it goes (a link's address), or empty.
  virtual void Unloaded(const qx::com::WString &target) {}
  virtual void DialogOpened() {}
  virtual void DialogClosed() {}
  // An element's state changed (selection, check, value, scrolling).
  virtual void ContentChanged() {}
  // Elements were added or removed, or changed what they are (type, size, multiple), after load.
  virtual void ElementsChanged() {}

 protected:
  ~PageObserver() = default;
};

}  // namespace qx::host::engine
