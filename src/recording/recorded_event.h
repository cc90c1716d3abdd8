// The reads of a recorded event that the analyzer's rules are written in.
#pragma once
#include <optional>

#include "host_recorder.h"
#include "qxcom/com_ptr.h"
#include "qxcom/variant.h"

namespace qxOpenApps::recording {

GUID TypeOf(IqxRecordedEvent *event);
GUID TargetOf(IqxRecordedEvent *event);
// None when the event lacks the property.
std::optional<qx::com::Variant> PropertyOf(IqxRecordedEvent *event, REFGUID id);
bool Carries(IqxRecordedEvent *event, REFGUID id);
std::optional<LONG> ControlKindOf(IqxRecordedEvent *event);
bool FlagOf(IqxRecordedEvent *event, REFGUID id);

// 0 left, 1 right, 2 middle, -1 none: from the mouse event's 16-byte block,
// else the 24-byte block, else the window message of the 40-byte block.
LONG MouseButtonOf(IqxRecordedEvent *event);
// A mouse event of the left button.
bool IsLeftClick(IqxRecordedEvent *event);

// Copies a text property of from into another property of to, when from
// has it; the text is cut to what the host's text buffer holds.
void CopyText(IqxRecordedEvent *from, REFGUID source, IqxRecordedEvent *to, REFGUID target);

}  // namespace qxOpenApps::recording
