#include "host/record/gesture_recording.h"

#include <algorithm>
#include <new>

#include "host/browsers/control_kind.h"
#include "host/desktop/desktop_input.h"
#include "host/desktop/select_options.h"
#include "host/recording/control_statements.h"
#include "host/webnodes/dispatch_read.h"
#include "qxcom/utf8.h"

namespace qx::host::record {
namespace {

struct Aim {
  InputPoint at;  // the element's centre in the page view, where a user presses it
  bool password = false;
  engine::ElementEntry element;
};

InputPoint CentreOf(const engine::Rect &rect) {
  return {rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
}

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
  return {CentreOf(*rect), browsers::IsPasswordInput(matches.front().first.object.Get()),
          matches.front().first};
}

// A name from the gestures file as the messages show it.
std::string InQuotes(const std::string &text) { return "\"" + text + "\""; }

// The places among the select's options of those the gesture names, in its
// order.
std::vector<size_t> NamedOptions(engine::Page &page, const Gesture &gesture,
                                 const std::vector<engine::ElementId> &options) {
  std::vector<std::string> captions;
  for (engine::ElementEntry &entry : page.Elements())
    if (std::find(options.begin(), options.end(), entry.id) != options.end())
      captions.push_back(qx::com::ToUtf8(webnodes::ReadText(entry.object.Get(), OLESTR("text"))));
  std::vector<size_t> named;
  for (const std::string &item : gesture.items) {
    const auto found = std::find(captions.begin(), captions.end(), item);
    if (found == captions.end()) {
      std::string listed;
      for (const std::string &caption : captions) listed += (listed.empty() ? "" : ", ") + InQuotes(caption);
      throw GestureError(gesture.line, "the select " + InQuotes(gesture.selector) + " has no item " +
                                           InQuotes(item) + "; its items are " + listed + ".");
    }
    named.push_back(static_cast<size_t>(found - captions.begin()));
  }
  return named;
}

// As a user chooses in a combo box: a press opens its list, a press on the
// item there chooses it.
void ChooseInComboBox(browsers::Browser &shown, desktop::DesktopInput &input, const Gesture &gesture,
                      const Aim &aim, size_t item, DWORD pause) {
  input.Click({shown.PageView(), aim.at, MouseButton::kLeft, false, 0});
  Sleep(pause);
  const std::optional<engine::PopupState> popup = shown.CurrentPage()->Popup();
  if (!popup || popup->owner != aim.element.id || item >= popup->items.size())
    throw GestureError(gesture.line, "the list of " + InQuotes(gesture.selector) + " did not open.");
  if (!popup->items[item].inView)
    throw GestureError(gesture.line, "the item " + InQuotes(gesture.items.front()) +
                                         " is not in view in the list of " + InQuotes(gesture.selector) + ".");
  input.Click({shown.PopupWindow(), CentreOf(popup->items[item].rect), MouseButton::kLeft, false, 0});
  Sleep(pause);
}

// As a user chooses in a list box: a press on the first item, a
// Control-press on each further one.
void ChooseInListBox(browsers::Browser &shown, desktop::DesktopInput &input, const Gesture &gesture,
                     const Aim &aim, const std::vector<engine::ElementId> &options, DWORD pause) {
  const auto box = shown.CurrentPage()->ElementRect(aim.element.id);
  for (size_t i = 0; i < options.size(); ++i) {
    const auto row = shown.CurrentPage()->ElementRect(options[i]);
    if (!box || !row || row->Empty() || !box->Contains({CentreOf(*row).x, CentreOf(*row).y}))
      throw GestureError(gesture.line, "the item " + InQuotes(gesture.items[i]) + " is not in view in " +
                                           InQuotes(gesture.selector) + ".");
    input.Click({shown.PageView(), CentreOf(*row), MouseButton::kLeft, false, i ? desktop::kControlKey : 0});
    Sleep(pause);
  }
}

void Choose(browsers::Browser &shown, desktop::DesktopInput &input, const Gesture &gesture, const Aim &aim,
            DWORD pause) {
  const std::optional<browsers::ControlKind> kind = browsers::ControlKindOf(aim.element.object.Get());
  if (kind != browsers::ControlKind::kComboBox && kind != browsers::ControlKind::kListBox)
    throw GestureError(gesture.line,
                       "the element " + InQuotes(gesture.selector) + " is no select to choose in.");
  const std::vector<engine::ElementId> options =
      desktop::OptionsOf(shown.CurrentPage()->Elements(), aim.element.id);
  const std::vector<size_t> named = NamedOptions(*shown.CurrentPage(), gesture, options);
  if (kind == browsers::ControlKind::kComboBox) {
    if (named.size() != 1)
      throw GestureError(gesture.line,
                         "the combo box " + InQuotes(gesture.selector) + " takes one item, not several.");
    return ChooseInComboBox(shown, input, gesture, aim, named.front(), pause);
  }
  std::vector<engine::ElementId> rows;
  for (size_t at : named) rows.push_back(options[at]);
  ChooseInListBox(shown, input, gesture, aim, rows, pause);
}

// The host's own recorder component, registered for one recording after
// the library's.
class HostComponent {
 public:
  explicit HostComponent(RecorderService &recorder)
      : recorder_(recorder), component_(qx::com::MakeObject<ControlStatements>()) {
    if (!component_) throw std::bad_alloc();
    (void)recorder_.RegisterComponent(Identity());
  }
  ~HostComponent() { (void)recorder_.UnregisterComponent(Identity()); }
  HostComponent(const HostComponent &) = delete;
  HostComponent &operator=(const HostComponent &) = delete;

 private:
  IUnknown *Identity() const { return static_cast<IqxScriptGenerator *>(component_.Get()); }
  RecorderService &recorder_;
  qx::com::ComPtr<ControlStatements> component_;
};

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
    if (gesture.kind == GestureKind::kSelect) {
      Choose(shown, input, gesture, aim, pause);
    } else {
      const MouseButton button = gesture.kind == GestureKind::kType ? MouseButton::kLeft : gesture.button;
      input.Click({shown.PageView(), aim.at, button, false, 0});
      Sleep(pause);
    }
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
  const HostComponent host(recorder);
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
