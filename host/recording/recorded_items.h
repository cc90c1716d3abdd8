// What analyzers make of the events: items, each of a type, on a target,
// made of the events added to it; and the cursors the recorder hands to
// analyzers (over the events, building items) and to generators (over the
// items).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/recording/recorded_event_object.h"
#include "host_recorder_impl.h"
#include "qxcom/object.h"

namespace qx::host {

// The object a target stands for in the script, and its name there.
struct TargetObject {
  std::string name;
  qx::com::ComPtr<IUnknown> object;
};
using TargetObjects = std::map<GUID, TargetObject, GuidLess>;

struct RecordedItem {
  GUID type{};
  GUID target{};
  std::vector<qx::com::ComPtr<RecordedEventObject>> events;
};

class EventCursor : public qx::com::ComObject<qx::com::MultiThreaded, IqxEventCursorImpl<EventCursor>> {
 public:
  EventCursor(const std::vector<qx::com::ComPtr<RecordedEventObject>> &events,
              std::vector<RecordedItem> &items)
      : events_(events), items_(items) {}

  HRESULT STDMETHODCALLTYPE MoveNext(VARIANT_BOOL *moved) override;
  HRESULT STDMETHODCALLTYPE GetCurrent(IqxRecordedEvent **event) override;
  // Only events of this recording are taken.
  HRESULT STDMETHODCALLTYPE AddEvent(IqxRecordedEvent *event) override;
  HRESULT STDMETHODCALLTYPE AddItem(GUID type, GUID target) override;

 private:
  const std::vector<qx::com::ComPtr<RecordedEventObject>> &events_;
  std::vector<RecordedItem> &items_;
  size_t next_ = 0;  // one past the current event
  std::vector<qx::com::ComPtr<RecordedEventObject>> pending_;
};

class ItemCursor : public qx::com::ComObject<qx::com::MultiThreaded, IqxRecordedItemsImpl<ItemCursor>> {
 public:
  ItemCursor(const std::vector<RecordedItem> &items, const TargetObjects &targets)
      : items_(items), targets_(targets) {}

  // The current item, null before the first and after the last.
  const RecordedItem *Current() const;
  // Its place in the list, while there is one.
  size_t CurrentIndex() const { return next_ - 1; }

  HRESULT STDMETHODCALLTYPE MoveNext(VARIANT_BOOL *moved) override;
  HRESULT STDMETHODCALLTYPE GetItemType(GUID *type) override;
  HRESULT STDMETHODCALLTYPE GetItemProperty(GUID id, VARIANT *value) override;
  HRESULT STDMETHODCALLTYPE GetItemObject(IUnknown **object) override;

 private:
  const std::vector<RecordedItem> &items_;
  const TargetObjects &targets_;
  size_t next_ = 0;
};

}  // namespace qx::host
