// What the analyzer makes of an event, by the control kind of its target
// element (1 to 7), given the event before it (null when there is none).
#pragma once
#include "host_recorder.h"

namespace qxOpenApps::recording {

void HandleEvent(LONG kind, IqxEventCursor *context, IqxRecordedEvent *current, IqxRecordedEvent *previous);

}  // namespace qxOpenApps::recording
