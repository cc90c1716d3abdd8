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
//   keys         type kKind4EventType; for a text box, its text once the
//                keys are answered in kKind4Source
//
// and, for the selects:
//
//   list box press   on an option: kKind5Marker, the option's caption in
//                    kSourceText, and the host's own properties (its
//                    options' texts, the option's index, whether the list
//                    takes several, its selection once the press is
//                    answered; a Control-press going on with the selection
//                    of the press before marks that one)
//   combo box press  kKind6Marker, the caption shown in kSourceText, and
//                    kKind6Flag when the press opens the list
//   pop-up choice    type kKind6Item on the select: the caption chosen in
//                    kSourceText, the options' texts and the choice's index
//
// Each event carries the element's control kind, when it has one, and the
// key of the element's node as its target. Only a press on a combo box,
// which opens what its choice picks from, leaves its pairing open; the
// choice ends it. What the page makes of the last input (a text typed, a
// selection) is read as it changes, until the next input. Stopped, the
// browser raises nothing, whoever sends the input.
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

class RecorderEvents final : private BrowserObserver {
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
    engine::ElementId id = engine::kNoElement;  // the control, or the element hit when of no kind
    qx::com::ComPtr<IDispatch> element;
    std::optional<ControlKind> kind;
  };
  // The last event while the page answers its input: a text box's text or a
  // list box's selection, read again as the page changes.
  struct Following {
    size_t event = 0;
    ControlKind kind = ControlKind::kTextBox;
    qx::com::ComPtr<IDispatch> element;
    std::vector<engine::ElementEntry> options;  // a list box's
  };

  void ClickArriving(Browser &, const engine::MouseInput &input) override;
  void KeysArriving(Browser &, const std::vector<KeyStroke> &strokes) override;
  void PopupClickArriving(Browser &, const engine::MouseInput &input) override;
  void PageChanged(Browser &) override;
  // The elements of a page that is gone are read no more.
  void PageLoaded(Browser &) override { following_.reset(); }
  void PageUnloaded(Browser &) override { following_.reset(); }
  // The event's target and control kind, from the element the input landed
  // on; none without a page.
  std::optional<Landing> EventOn(engine::ElementId element, const GUID &type);
  // What a press on a list box chooses, and how to follow it; nothing for a
  // press that chooses no option.
  std::optional<Following> ListBoxChoice(Landing &landing, engine::ElementId hit, bool control);
  void ComboBoxState(Landing &landing);
  void Raise(EventSetup event, std::optional<Following> follow);
  void Follow();

  Browser &browser_;
  BrowserNodes &nodes_;
  bool recording_ = false;
  std::vector<EventSetup> events_;
  std::map<GUID, RecordedTarget, GuidLess> targets_;
  std::optional<Following> following_;
};

}  // namespace qx::host::browsers
