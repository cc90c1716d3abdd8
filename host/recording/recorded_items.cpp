/*
 * Walks events and items with cursors that start before the first element, so MoveNext must be
 * called once before anything can be read. An analyzer moves through the events, gathers some with
 * AddEvent and closes the group with AddItem, which appends to the shared item list that
 * ItemCursor later reads.
 */
#include "host/recording/recorded_items.h"

#include <algorithm>

#include "qxcom/result.h"

namespace qx::host {

HRESULT EventCursor::MoveNext(VARIANT_BOOL *moved) {
  QX_RETURN_E_POINTER_IF_NULL(moved);
  // With two events next_ goes 1, 2, 3 and then stays at 3; the first two moves report true, the
  // later ones false.
  if (next_ < events_.size())
    ++next_;
  else
    next_ = events_.size() + 1;
  *moved = next_ <= events_.size() ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT EventCursor::GetCurrent(IqxRecordedEvent **event) {
  QX_RETURN_E_POINTER_IF_NULL(event);
  *event = nullptr;
  if (next_ == 0 || next_ > events_.size()) return E_UNEXPECTED;
  return events_[next_ - 1].CopyTo(event);
}

HRESULT EventCursor::AddEvent(IqxRecordedEvent *event) {
  auto found = std::find_if(events_.begin(), events_.end(), [&](const auto &known) {
    return static_cast<IqxRecordedEvent *>(known.Get()) == event;
  });
  if (found == events_.end()) return E_INVALIDARG;
  // An event need not be the current one, and adding it twice puts it in the item twice.
  pending_.push_back(*found);
  return S_OK;
}

HRESULT EventCursor::AddItem(GUID type, GUID target) {
  // Takes all events added since the last AddItem; with none, the item is still made, without
  // events. The clear that follows gives the moved-from vector a known empty state for the next
  // item.
  items_.push_back({type, target, std::move(pending_)});
  pending_.clear();
  return S_OK;
}

const RecordedItem *ItemCursor::Current() const {
  return next_ == 0 || next_ > items_.size() ? nullptr : &items_[next_ - 1];
}

HRESULT ItemCursor::MoveNext(VARIANT_BOOL *moved) {
  QX_RETURN_E_POINTER_IF_NULL(moved);
  if (next_ <= items_.size()) ++next_;
  *moved = next_ <= items_.size() ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT ItemCursor::GetItemType(GUID *type) {
  QX_RETURN_E_POINTER_IF_NULL(type);
  const RecordedItem *item = Current();
  if (!item) return E_UNEXPECTED;
  *type = item->type;
  return S_OK;
}

HRESULT ItemCursor::GetItemProperty(GUID id, VARIANT *value) {
  QX_RETURN_E_POINTER_IF_NULL(value);
  VariantInit(value);
  const RecordedItem *item = Current();
  if (!item) return E_UNEXPECTED;
  // The first event that has the property wins, in the order the events were added to the item.
  for (const auto &event : item->events)
    if (const qx::com::Variant *property = event->Property(id)) return VariantCopy(value, property);
  return S_FALSE;
}

HRESULT ItemCursor::GetItemObject(IUnknown **object) {
  QX_RETURN_E_POINTER_IF_NULL(object);
  *object = nullptr;
  const RecordedItem *item = Current();
  if (!item) return E_UNEXPECTED;
  auto found = targets_.find(item->target);
  return found == targets_.end() ? S_FALSE : found->second.object.CopyTo(object);
}

}  // namespace qx::host
