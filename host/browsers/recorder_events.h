// The events a browser raises for the host's recorder while it records: a
// press of a mouse button or a run of keys that reaches the page view is an
// event on the element it lands on (the nearest of the element under the
// point, or the one with the focus, and its ancestors that has a control
// kind), as the host's recorder collects them:
//
//   mouse press  type kMouseEvent; the 16-byte block (button, x, y, shift
//                keys), the 24-byte block (button, screen x and y, shift
//                keys, clicks) and the 40-byte block (the view's handle at
//                0; from 8 the window message, its wParam and lParam, the
//                time, the screen point); for a check box, its state before
//                the press (VARIANT_TRUE or 0)
//   keys         type kKind4EventType, the keys' text in kKind4Source
//
// Each event carries the element's control kind, when it has one, and the
// key of the element's node as its target. Only a press on a select, which
// opens what a later input picks from, leaves its pairing open. Stopped,
// the browser raises nothing, whoever sends the input.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "host/browsers/browser.h"
#include "host/browsers/browser_nodes.h"
#include "host/browsers/control_kind.h"
#include "host/recording/recorded_items.h"

namespace qx::host::browsers {

// What an event's target stands for: the element's test object, or the
// host's own control object where no plug-in attached one.
struct RecordedTarget {
  TargetObject object;
  qx::com::WString elementId;  // the element's "id", empty when it has none
  bool hostControl = false;
  bool secret = false;  // a password input: texts for it are not written out
};

class RecorderEvents : private BrowserObserver {
 public:
  RecorderEvents(Browser &browser, BrowserNodes &nodes);
  ~RecorderEvents();
  RecorderEvents(const RecorderEvents &) = delete;
  RecorderEvents &operator=(const RecorderEvents &) = delete;

  void Start() { recording_ = true; }
  void Stop() { recording_ = false; }

  const std::vector<EventSetup> &Events() const { return events_; }
  const std::map<GUID, RecordedTarget, GuidLess> &Targets() const { return targets_; }
  // The targets as the recorder's run takes them.
  TargetObjects Objects() const;

 private:
  struct Landing {
    EventSetup event;
    qx::com::ComPtr<IDispatch> element;
    std::optional<ControlKind> kind;
  };

  void ClickArriving(Browser &, const engine::MouseInput &input) override;
  void KeysArriving(Browser &, const std::vector<KeyStroke> &strokes) override;
  // The event's target and control kind, from the element the input landed
  // on; none without a page.
  std::optional<Landing> EventOn(engine::ElementId element, const GUID &type);

  Browser &browser_;
  BrowserNodes &nodes_;
  bool recording_ = false;
  std::vector<EventSetup> events_;
  std::map<GUID, RecordedTarget, GuidLess> targets_;
};

}  // namespace qx::host::browsers
