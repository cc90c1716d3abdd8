#include "host/webnodes/page_link.h"

namespace qx::host::webnodes {

using engine::ElementId;

PageLink::PageLink(engine::Page &page) : page_(&page) { Follow(page.Elements()); }

void PageLink::Follow(const std::vector<engine::ElementEntry> &entries) {
  parents_.clear();
  for (const auto &entry : entries) parents_[entry.id] = entry.parent;
}

std::optional<engine::Rect> PageLink::ScreenRect(ElementId element) const {
  if (!page_) return std::nullopt;
  if (!page_->Unloaded()) page_->BringIntoView(element);
  const auto rect = page_->ElementRect(element);
  if (!rect) return std::nullopt;
  const engine::Point origin = page_->Placed().viewOrigin;
  return rect->Moved(origin.x, origin.y);
}

bool PageLink::ShowsAt(ElementId element, engine::Point inElement) const {
  engine::Page *page = Live();
  if (!page) return false;
  const auto rect = page->ElementRect(element);
  return rect && ShowsAtViewPoint(element, {rect->left + inElement.x, rect->top + inElement.y});
}

bool PageLink::ShowsAtViewPoint(ElementId element, engine::Point at) const {
  engine::Page *page = Live();
  if (!page) return false;
  const auto rect = page->ElementRect(element);
  if (!rect || !rect->Contains(at)) return false;
  const engine::Placement &placed = page->Placed();
  if (!engine::Rect{0, 0, placed.viewWidth, placed.viewHeight}.Contains(at)) return false;
  return Inside(page->ElementAt(at), element);
}

bool PageLink::Inside(ElementId found, ElementId element) const {
  while (found != engine::kNoElement) {
    if (found == element) return true;
    auto parent = parents_.find(found);
    // An element missing from the map ends the walk.
    found = parent == parents_.end() ? engine::kNoElement : parent->second;
  }
  return false;
}

}  // namespace qx::host::webnodes
