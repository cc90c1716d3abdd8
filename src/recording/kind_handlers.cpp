/*
 * Picks a rule by control kind and turns the current event, for some kinds together with the one
 * before it, into an item on the host's cursor. The rules look at the event's type, its mouse
 * button and the properties it carries; an event that fits none of them adds no item. Kinds 3 and
 * 6 also accept events whose type is already their own item type, so earlier results can be paired
 * again.
 */
#include "recording/kind_handlers.h"

#include "recording/recorded_event.h"
#include "recording/recording_identifiers.h"

namespace qxOpenApps::recording {
namespace {

using qx::com::Variant;

// Adds the events, in order, and the item on target.
void AddItem(IqxEventCursor *context, const GUID &type, const GUID &target,
             std::initializer_list<IqxRecordedEvent *> events) {
  for (IqxRecordedEvent *event : events) (void)context->AddEvent(event);
  (void)context->AddItem(type, target);
}

// A click that adds one item of its own: kinds 1, 2 and 7.
void HandleLeftClick(IqxEventCursor *context, IqxRecordedEvent *current, const GUID &item) {
  if (IsLeftClick(current)) AddItem(context, item, TargetOf(current), {current});
}

// A left click that carries a state becomes an item at once. Otherwise two neighbouring events,
// both already of the check box item type and on the same target, become one item with the earlier
// event first.
void HandleCheckBox(IqxEventCursor *context, IqxRecordedEvent *current, IqxRecordedEvent *previous) {
  if (IsLeftClick(current) && Carries(current, kCheckBoxState)) {
    AddItem(context, kCheckBoxClickItem, TargetOf(current), {current});
    return;
  }
  const GUID type = TypeOf(current);
  if (previous && type == kCheckBoxClickItem && TypeOf(previous) == kCheckBoxClickItem &&
      TargetOf(previous) == TargetOf(current)) {
    AddItem(context, type, TargetOf(current), {previous, current});
  }
}

// The order property also marks the event as handled: when the same event comes by again, the
// first line returns and no second item is added. Events of other types are marked too, since the
// type is tested last.
void HandleEdit(IqxEventCursor *context, IqxRecordedEvent *current) {
  if (Carries(current, kEditOrder)) return;
  (void)current->SetProperty(kEditOrder, Variant::Text(OLESTR("GENERIC@EDITORDERED")));
  if (std::optional<Variant> value = PropertyOf(current, kKind4Source))
    (void)current->SetProperty(kKind4Copy, *value);
  if (TypeOf(current) == kKind4EventType) AddItem(context, kKind4Item, TargetOf(current), {current});
}

void HandleKind5(IqxEventCursor *context, IqxRecordedEvent *current) {
  const GUID type = TypeOf(current);
  // The marker is required for both types; the type then decides between the mouse item and the
  // other one.
  if ((type != kMouseEvent && type != kKind5EventType) || !Carries(current, kKind5Marker)) return;
  CopyText(current, kSourceText, current, kCopiedText);
  AddItem(context, type == kMouseEvent ? kKind5MouseItem : kKind5OtherItem, TargetOf(current), {current});
}

// Accepts null, as the first event has no predecessor. An event without a control kind compares
// unequal to 6 and is refused.
bool IsKind6LeftClick(IqxRecordedEvent *event) {
  return event && IsLeftClick(event) && ControlKindOf(event) == 6;
}

// Kind 6 pairs two events on one control.
void HandleKind6(IqxEventCursor *context, IqxRecordedEvent *current, IqxRecordedEvent *previous) {
  // The cases are tried in order and differ in detail. The first takes its target from the
  // previous event, the others from the current one; the first two list the current event first,
  // the last lists the previous one first. In the first case the text is copied even when no pair
  // follows.
  const GUID type = TypeOf(current);
  if (IsLeftClick(current) && Carries(current, kKind6Marker)) {
    CopyText(current, kSourceText, current, kCopiedText);
    if (FlagOf(current, kKind6Flag) && IsKind6LeftClick(previous))
      AddItem(context, kKind6Item, TargetOf(previous), {current, previous});
  } else if (type == kKind6EventType && Carries(current, kKind6Marker)) {
    if (IsKind6LeftClick(previous)) AddItem(context, kKind6Item, TargetOf(current), {current, previous});
  } else if (type == kKind6Item && previous && IsLeftClick(previous) &&
             TargetOf(previous) == TargetOf(current)) {
    CopyText(current, kSourceText, previous, kCopiedText);
    AddItem(context, kKind6Item, TargetOf(current), {previous, current});
  }
}

}  // namespace

// The context and the current event must not be null. A kind outside 1 to 7, such as 0 or 8, is
// ignored.
void HandleEvent(LONG kind, IqxEventCursor *context, IqxRecordedEvent *current, IqxRecordedEvent *previous) {
  switch (kind) {
    case 1:
      return HandleLeftClick(context, current, kKind1Item);
    case 2:
      return HandleLeftClick(context, current, kKind2Item);
    case 3:
      return HandleCheckBox(context, current, previous);
    case 4:
      return HandleEdit(context, current);
    case 5:
      return HandleKind5(context, current);
    case 6:
      return HandleKind6(context, current, previous);
    case 7:
      return HandleLeftClick(context, current, kLinkClickItem);
    default:
      return;
  }
}

}  // namespace qxOpenApps::recording
