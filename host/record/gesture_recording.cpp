#include "host/record/gesture_recording.h"

#include <algorithm>

#include "host/browsers/control_kind.h"
#include "host/desktop/desktop_input.h"
#include "qxcom/utf8.h"

namespace qx::host::record {
namespace {

struct Aim {
  InputPoint at;  // the element's centre in the page view, where a user presses it
  bool password = false;
};

Aim AimAt(script::BuiltinWorld &world, const browsers::NamedBrowser &browser, int page,
          const Gesture &gesture) {
  const browsers::Browser &shown = world.StartedBrowser(browser);
  if (shown.CurrentPage() && shown.CurrentPage()->Unloaded())
    throw GestureError(gesture.line, "the page is gone (to \"" + qx::com::ToUtf8(shown.Address()) +
                                         "\"), so nothing of it can be pressed.");
  std::vector<std::pair<engine::ElementEntry, Node *>> matches;
  try {
    matches = world.Matches(browser, page, gesture.selector);
  } catch (const script::WorldError &error) {
    throw GestureError(gesture.line, error.what());
  }
  if (matches.empty())
    throw GestureError(gesture.line, "no element of the page matches \"" + gesture.selector + "\".");
  const auto rect = shown.CurrentPage()->ElementRect(matches.front().first.id);
  if (!rect || rect->Empty())
    throw GestureError(gesture.line,
                       "the element \"" + gesture.selector + "\" is not shown, so it cannot be pressed.");
  return {{rect->left + rect->Width() / 2, rect->top + rect->Height() / 2},
          browsers::IsPasswordInput(matches.front().first.object.Get())};
}

}  // namespace

Recording RecordGestures(script::BuiltinWorld &world, RecorderService &recorder,
                         const browsers::NamedBrowser &browser, const GestureFile &file, DWORD pause) {
  Recording recording;
  try {
    recording.page = world.Open(browser, file.page);
  } catch (const script::WorldError &error) {
    throw GestureError(file.pageLine, error.what());
  }
  browsers::Browser &shown = world.StartedBrowser(browser);
  browsers::RecorderEvents events(shown, world.NodesOf(browser));
  desktop::DesktopInput input(world.Desktop());
  events.Start();
  for (const Gesture &gesture : file.gestures) {
    const Aim aim = AimAt(world, browser, recording.page, gesture);
    RecordedGesture recorded{gesture, events.Events().size(), 0,
                             gesture.kind == GestureKind::kType && aim.password};
    const InputPoint at = aim.at;
    const MouseButton button = gesture.kind == GestureKind::kType ? MouseButton::kLeft : gesture.button;
    input.Click({shown.PageView(), at, button, false, 0});
    Sleep(pause);
    if (gesture.kind == GestureKind::kType) {
      std::vector<KeyStroke> strokes;
      for (WCHAR character : qx::com::FromUtf8(gesture.text)) strokes.push_back({{}, character});
      input.Keys(strokes);
      Sleep(pause);
    }
    recorded.endEvent = events.Events().size();
    recording.gestures.push_back(std::move(recorded));
  }
  events.Stop();
  recording.result = recorder.Run(events.Events(), events.Objects());
  recording.targets = events.Targets();
  return recording;
}

std::vector<size_t> GesturesOf(const Recording &recording, const GeneratedStatement &statement) {
  std::vector<size_t> gestures;
  if (statement.item >= recording.result.items.size()) return gestures;
  const auto &all = recording.result.events;
  for (const auto &event : recording.result.items[statement.item].events) {
    const auto at = static_cast<size_t>(std::find(all.begin(), all.end(), event) - all.begin());
    for (size_t g = 0; g < recording.gestures.size(); ++g) {
      const RecordedGesture &gesture = recording.gestures[g];
      if (at >= gesture.firstEvent && at < gesture.endEvent &&
          std::find(gestures.begin(), gestures.end(), g) == gestures.end())
        gestures.push_back(g);
    }
  }
  std::sort(gestures.begin(), gestures.end());
  return gestures;
}

}  // namespace qx::host::record
