// The browsers' recorder events: a press or keys that reach the page view
// while the browser records are an event on the control they land on, with
// what the recorder components read of it; while it does not record,
// nothing is raised, also for what a test object sends.
#include "host/browsers/recorder_events.h"

#include <gtest/gtest.h>

#include <cstring>

#include "host/desktop/desktop_input.h"
#include "host/recording/control_event_properties.h"
#include "host/webnodes/dispatch_read.h"
#include "recording_world.h"

namespace qx::host::record {
namespace {

using namespace qx::contract::recorder;
using browsers::RecorderEvents;

const browsers::NamedBrowser kChrome = *browsers::BrowserNamed("chrome");

LONG WordAt(const EventSetup &event, const GUID &block, size_t size, size_t offset) {
  auto found = event.blocks.find(block);
  if (found == event.blocks.end() || found->second.size() != size) return -99;
  LONG value = 0;
  std::memcpy(&value, found->second.data() + offset, sizeof value);
  return value;
}

std::optional<LONG> KindOf(const EventSetup &event) {
  auto found = event.properties.find(kControlKind);
  if (found == event.properties.end()) return std::nullopt;
  return found->second.vt == VT_I4 ? std::optional(found->second.lVal) : std::optional<LONG>(-1);
}

class RecorderEventsTest : public VirtualClock {
 protected:
  void SetUp() override {
    VirtualClock::SetUp();
    page_ = world_.World().Open(kChrome, QX_EXAMPLES "/shop.html");
  }

  browsers::Browser &Browser() { return world_.World().StartedBrowser(kChrome); }
  Node &NodeOf(const char *selector) {
    return *world_.World().Matches(kChrome, page_, selector).front().second;
  }
  GUID KeyOf(const char *selector) {
    GUID key{};
    NodeOf(selector).GetKey(&key);
    return key;
  }

  // A user's press at the centre of the element (the n-th the selector
  // matches), and the time the page takes to answer.
  void Press(const char *selector, MouseButton button = MouseButton::kLeft, size_t n = 0, LONG shift = 0) {
    const auto element = world_.World().Matches(kChrome, page_, selector).at(n).first;
    const engine::Rect box = *Browser().CurrentPage()->ElementRect(element.id);
    input_.Click({Browser().PageView(),
                  {box.left + box.Width() / 2, box.top + box.Height() / 2},
                  button,
                  false,
                  shift});
    Sleep(kPause);
  }
  // A press on an item of the open pop-up list.
  void Choose(size_t item) {
    const engine::Rect row = Browser().CurrentPage()->Popup().value().items.at(item).rect;
    input_.Click({Browser().PopupWindow(),
                  {row.left + row.Width() / 2, row.top + row.Height() / 2},
                  MouseButton::kLeft,
                  false,
                  0});
    Sleep(kPause);
  }
  void Type(const char16_t *text) {
    std::vector<KeyStroke> strokes;
    for (; *text; ++text) strokes.push_back({{}, static_cast<WCHAR>(*text)});
    input_.Keys(strokes);
    Sleep(kPause);
  }
  bool Checked(const char *selector) {
    auto value = webnodes::ReadMember(
        world_.World().Matches(kChrome, page_, selector).front().first.object.Get(), OLESTR("checked"));
    return value && value->vt == VT_BOOL && value->boolVal != VARIANT_FALSE;
  }
  // The test object's ClickChecked, as a script calls it.
  void ClickChecked(const char *selector, bool checked) {
    auto object = NodeOf(selector).TestObject();
    ASSERT_TRUE(object);
    LPOLESTR names[] = {const_cast<LPOLESTR>(OLESTR("ClickChecked"))};
    DISPID id = 0;
    ASSERT_EQ(S_OK, object->GetIDsOfNames(IID_NULL, names, 1, 0, &id));
    qx::com::Variant argument = qx::com::Variant::Bool(checked);
    DISPPARAMS params{&argument, nullptr, 1, 0};
    qx::com::Variant result;
    ASSERT_EQ(S_OK,
              object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, result.Out(), nullptr, nullptr));
  }

  RecordingWorld world_;
  int page_ = 0;
  desktop::DesktopInput input_{world_.World().Desktop()};
};

TEST_F(RecorderEventsTest, UserInputIsAnEventOnTheControlItLandsOn) {
  RecorderEvents events(Browser(), world_.World().NodesOf(kChrome));
  events.Start();
  Press("#gift");
  Press("#terms", MouseButton::kRight);
  Press("#coupon");
  Type(u"ab");
  Press("#intro");
  Press("#tea");
  events.Stop();
  const std::vector<EventSetup> &raised = events.Events();
  ASSERT_EQ(6u, raised.size());

  // The check box, unchecked before the press, and its test object.
  const EventSetup &box = raised[0];
  EXPECT_EQ(kMouseEvent, box.type);
  EXPECT_EQ(KeyOf("#gift"), box.target);
  EXPECT_EQ(3, KindOf(box));
  ASSERT_TRUE(box.properties.count(kCheckBoxState));
  EXPECT_EQ(VT_BOOL, box.properties.at(kCheckBoxState).vt);
  EXPECT_EQ(VARIANT_FALSE, box.properties.at(kCheckBoxState).boolVal);
  EXPECT_EQ(0, WordAt(box, kMouseEvent, 16, 0));
  EXPECT_EQ(0, WordAt(box, kBlock24, 24, 0));
  EXPECT_EQ(0x201, WordAt(box, kBlock40, 40, 8));
  EXPECT_TRUE(box.endsPairing);
  EXPECT_TRUE(Checked("#gift"));
  const browsers::RecordedTarget &gift = events.Targets().at(box.target);
  EXPECT_EQ("gift", gift.object.name);
  EXPECT_FALSE(gift.hostControl);
  EXPECT_EQ(NodeOf("#gift").TestObject().Query<IUnknown>(), gift.object.object.Query<IUnknown>());

  // The link's right press: the right button in every block; the library
  // attaches no test object to a link, so the host's own control stands for it.
  const EventSetup &link = raised[1];
  EXPECT_EQ(7, KindOf(link));
  EXPECT_FALSE(link.properties.count(kCheckBoxState));
  EXPECT_EQ(1, WordAt(link, kMouseEvent, 16, 0));
  EXPECT_EQ(1, WordAt(link, kBlock24, 24, 0));
  EXPECT_EQ(0x204, WordAt(link, kBlock40, 40, 8));
  const browsers::RecordedTarget &terms = events.Targets().at(link.target);
  EXPECT_TRUE(terms.hostControl);
  EXPECT_EQ(OLESTR("terms"), terms.elementId);
  qx::com::ComPtr<IUnknown> control;
  ASSERT_EQ(S_OK, NodeOf("#terms").GetExtension(kPrimaryControlExtension, control.ReleaseAndGetAddressOf()));
  EXPECT_EQ(control.Query<IUnknown>(), terms.object.object.Query<IUnknown>());

  // Typing: the press into the text box, then its keys on the element with the focus.
  EXPECT_EQ(4, KindOf(raised[2]));
  EXPECT_EQ(kKind4EventType, raised[3].type);
  EXPECT_EQ(KeyOf("#coupon"), raised[3].target);
  EXPECT_EQ(4, KindOf(raised[3]));
  ASSERT_TRUE(raised[3].properties.count(kKind4Source));
  EXPECT_EQ(OLESTR("ab"), qx::com::WString(raised[3].properties.at(kKind4Source).bstrVal));

  // A paragraph is of no kind; a select leaves its pairing open for the pick.
  EXPECT_EQ(KeyOf("#intro"), raised[4].target);
  EXPECT_FALSE(KindOf(raised[4]));
  EXPECT_EQ(6, KindOf(raised[5]));
  EXPECT_FALSE(raised[5].endsPairing);
}

qx::com::WString TextOf(const EventSetup &event, const GUID &property) {
  auto found = event.properties.find(property);
  return found != event.properties.end() && found->second.vt == VT_BSTR
             ? qx::com::WString(found->second.bstrVal)
             : OLESTR("(none)");
}

bool Carries(const EventSetup &event, const GUID &property) { return event.properties.count(property) > 0; }

TEST_F(RecorderEventsTest, ChoicesAndEditsCarryWhatTheAnalyzerPairsIntoItems) {
  RecorderEvents events(Browser(), world_.World().NodesOf(kChrome));
  events.Start();
  Press("#extras option", MouseButton::kLeft, 1);                        // Milk
  Press("#extras option", MouseButton::kLeft, 3, desktop::kControlKey);  // and Sugar
  Press("#tea");                                                         // opens its list
  Choose(2);                                                             // Cherry
  Press("#quantity");
  Type(u"5");
  events.Stop();
  const std::vector<EventSetup> &raised = events.Events();
  ASSERT_EQ(6u, raised.size());

  // The list box's presses: the caption, and the selection once answered;
  // the first says a Control-press went on with it.
  for (size_t i : {0u, 1u}) {
    EXPECT_EQ(5, KindOf(raised[i])) << i;
    EXPECT_TRUE(Carries(raised[i], kKind5Marker)) << i;
    EXPECT_TRUE(raised[i].endsPairing) << i;
  }
  EXPECT_EQ(OLESTR("Milk"), TextOf(raised[0], kSourceText));
  EXPECT_EQ(OLESTR("Sugar"), TextOf(raised[1], kSourceText));
  EXPECT_EQ(std::vector<LONG>{1}, IndexesOf(raised[0].properties.at(kSelectionAfter)));
  EXPECT_EQ((std::vector<LONG>{1, 3}), IndexesOf(raised[1].properties.at(kSelectionAfter)));
  EXPECT_TRUE(Carries(raised[0], kSelectionGoesOn));
  EXPECT_FALSE(Carries(raised[1], kSelectionGoesOn));

  // The combo box: the press that opens the list leaves the pairing open,
  // the choice in the list ends it.
  const EventSetup &opening = raised[2], &choice = raised[3];
  EXPECT_EQ(6, KindOf(opening));
  EXPECT_TRUE(Carries(opening, kKind6Marker));
  EXPECT_EQ(OLESTR("Apple"), TextOf(opening, kSourceText));
  EXPECT_EQ(VARIANT_TRUE, opening.properties.at(kKind6Flag).boolVal);
  EXPECT_FALSE(opening.endsPairing);
  EXPECT_EQ(kKind6Item, choice.type);
  EXPECT_EQ(KeyOf("#tea"), choice.target);
  EXPECT_EQ(6, KindOf(choice));
  EXPECT_EQ(OLESTR("Cherry"), TextOf(choice, kSourceText));
  EXPECT_EQ(2, choice.properties.at(kItemIndex).lVal);
  EXPECT_TRUE(choice.endsPairing);

  // The edit carries the box's text once the keys are answered.
  EXPECT_EQ(kKind4EventType, raised[5].type);
  EXPECT_EQ(OLESTR("15"), TextOf(raised[5], kKind4Source));

  // The library's analyzer makes an item of each choice and of the edit.
  const RecordingResult result = world_.Recorder().Run(raised, events.Objects());
  std::vector<std::pair<GUID, size_t>> items;
  for (const RecordedItem &item : result.items) items.emplace_back(item.type, item.events.size());
  EXPECT_EQ((std::vector<std::pair<GUID, size_t>>{
                {kKind5MouseItem, 1}, {kKind5MouseItem, 1}, {kKind6Item, 2}, {kKind4Item, 1}}),
            items);
  EXPECT_EQ(KeyOf("#tea"), result.items[2].target);
}

TEST_F(RecorderEventsTest, NothingIsRaisedWhileTheBrowserDoesNotRecord) {
  RecorderEvents events(Browser(), world_.World().NodesOf(kChrome));
  ClickChecked("#gift", true);
  Press("#newsletter");
  EXPECT_TRUE(Checked("#gift"));
  EXPECT_FALSE(Checked("#newsletter"));
  EXPECT_TRUE(events.Events().empty());

  // Recording, what reaches the view is recorded whoever sends it.
  events.Start();
  ClickChecked("#gift", false);
  ASSERT_EQ(1u, events.Events().size());
  EXPECT_EQ(KeyOf("#gift"), events.Events()[0].target);
  EXPECT_EQ(VARIANT_TRUE, events.Events()[0].properties.at(kCheckBoxState).boolVal);
}

}  // namespace
}  // namespace qx::host::record
