// Records the gestures of a file: opens its page in the world's browser,
// performs each gesture as a user's input at the desktop (a press at the
// element's centre; for typing, a press into the element and then its
// keys; for a choice, a press that opens a combo box's list and one on the
// item there, or presses on a list box's rows, Control held from the
// second), with the browser raising its recorder events, and runs them
// through every recorder component registered with the host's recorder and
// then through the host's own.
#pragma once
#include <map>
#include <vector>

#include "host/browsers/recorder_events.h"
#include "host/record/gesture_file.h"
#include "host/recording/recorder_service.h"
#include "host/script/builtin_world.h"

namespace qx::host::record {

struct RecordedGesture {
  Gesture gesture;
  size_t firstEvent = 0;  // the events it raised: [firstEvent, endEvent)
  size_t endEvent = 0;
  bool secret = false;  // it typed into a password input
};

struct Recording {
  std::vector<RecordedGesture> gestures;
  RecordingResult result;
  std::map<GUID, browsers::RecordedTarget, GuidLess> targets;
  int page = 0;  // the page's number in the browser
};

// `pause` is how long the page is given to answer each input. Throws
// GestureError for a page that cannot be opened, an element that is not
// there and an item a select does not show.
Recording RecordGestures(script::BuiltinWorld &world, RecorderService &recorder,
                         const browsers::NamedBrowser &browser, const GestureFile &file, DWORD pause);

// The gestures whose events went into the statement's item, in order.
std::vector<size_t> GesturesOf(const Recording &recording, const GeneratedStatement &statement);

}  // namespace qx::host::record
