// What the objects of a page's nodes share: the page while it lives. Nodes
// and their objects may outlive the page (a library holds a node a moment
// longer); once the page is unloaded, or its nodes are taken down, they
// answer as objects of a page that went away.
#pragma once
#include <map>
#include <optional>

#include "host/engine/page.h"

namespace qx::host::webnodes {

class PageLink {
 public:
  explicit PageLink(engine::Page &page);

  // Null once the page is unloaded or cut off.
  engine::Page *Live() const { return page_ && !page_->Unloaded() ? page_ : nullptr; }
  // Null once cut off, also after an unload.
  engine::Page *Shown() const { return page_; }
  void Cut() { page_ = nullptr; }
  // The page's elements changed: their parents from now on.
  void Follow(const std::vector<engine::ElementEntry> &entries);

  // Each dialog the page opens is a new one: objects of an earlier dialog
  // find none.
  unsigned DialogShown() { return ++dialog_; }
  const engine::PageDialog *Dialog(unsigned dialog) const {
    engine::Page *page = Live();
    return page && dialog == dialog_ ? page->Dialog() : nullptr;
  }

  // The element's border box on the screen, the page scrolled first to bring
  // the element into view: whoever asks is about to point at it.
  std::optional<engine::Rect> ScreenRect(engine::ElementId element) const;
  // Whether the page shows the element, or something inside it, at that
  // point of the element's border box: inside the view and not covered.
  bool ShowsAt(engine::ElementId element, engine::Point inElement) const;
  // The same for a point of the view that shows the page.
  bool ShowsAtViewPoint(engine::ElementId element, engine::Point inView) const;

 private:
  bool Inside(engine::ElementId found, engine::ElementId element) const;

  engine::Page *page_;
  unsigned dialog_ = 0;
  std::map<engine::ElementId, engine::ElementId> parents_;
};

}  // namespace qx::host::webnodes
