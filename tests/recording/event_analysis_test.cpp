// The analyzer's rules, one control kind at a time: which events make which
// items, in which order the events are added, and what the analyzer writes
// into the events it handles.
#include "recording_fixture.h"

namespace qx::host::testing {
namespace {

using qx::com::Variant;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const GUID kBlock24 = Id("{6AEA3EBB-BABC-4254-8D16-BFD214A5151B}");
const GUID kBlock40 = Id("{4B6E1BCE-474C-4C86-8137-913ABE4DB22A}");
const GUID kCheckBoxItem = Id("{A3FF5BD2-0146-42C8-A446-01DC1C3FF330}");
const GUID kKind6Type = Id("{2DEC587C-98DE-4C76-8936-7F66D1E19BA9}");
const GUID kKind6Marker = Id("{4658506B-C1B5-41B1-A34A-57282C1D74B0}");
const GUID kKind6Flag = Id("{0D4C2103-6A56-4931-963B-6CD6F28FDB7D}");
const GUID kKind6Item = Id("{C6299F4F-FF69-4FFB-9D9B-EF7AC66D81FF}");
const GUID kSourceText = Id("{C2B9B217-E8F0-4FA6-8AFA-1803AD057C50}");
const GUID kCopiedText = Id("{A18BD7A8-1835-41E3-A4EB-087E0CF3F9F0}");
const GUID kKind5Type = Id("{DFC00BA3-ACA7-4A64-BC48-148E7D20D660}");
const GUID kKind5Marker = Id("{AC1512EC-D2CE-4E4D-960D-AE05688D9BE1}");
const GUID kKind4Type = Id("{70CE44DF-D5B0-45A2-8944-73B8BBEC9383}");
const GUID kEditOrder = Id("{62BAFCE7-DDE8-4EF1-A622-A880A4C13B53}");
const GUID kKind4Source = Id("{D42B8935-485E-4882-A5B8-C26AC8FBDC19}");
const GUID kKind4Copy = Id("{979B3F4D-70F3-4D3C-81D0-9FF5597976E4}");
const GUID kOther = Id("{7A000000-0000-0000-0000-000000000003}");

// Names that keep the expectations readable.
std::string Name(const GUID &id) {
  // A, B and C are the targets kLink, kBox and kOther, whose ids end in 1, 2 and 3.
  const std::pair<const char *, const char *> names[] = {
      {"{85B836EA-87FC-49A4-A96B-766AACE87DC5}", "item1"},
      {"{28A3B0DE-0BE2-487D-833A-4DFDE47C4420}", "item2"},
      {"{A3FF5BD2-0146-42C8-A446-01DC1C3FF330}", "checkbox"},
      {"{A56FB7E9-FEE3-46A3-84AD-EF29DDE7BFB1}", "item4"},
      {"{50FF5A79-EE75-42C6-8836-3ECCC71B349D}", "item5mouse"},
      {"{F5F93C8D-92AF-430A-9E74-4B24298F2927}", "item5"},
      {"{C6299F4F-FF69-4FFB-9D9B-EF7AC66D81FF}", "item6"},
      {"{E78EA6E0-6823-4CEC-AE83-837B5996468D}", "link"},
      {"{B707146F-408D-43B2-B335-09DA5F546AF2}", "mouse"},
      {"{2DEC587C-98DE-4C76-8936-7F66D1E19BA9}", "event6"},
      {"{DFC00BA3-ACA7-4A64-BC48-148E7D20D660}", "event5"},
      {"{70CE44DF-D5B0-45A2-8944-73B8BBEC9383}", "event4"},
      {"{7A000000-0000-0000-0000-000000000001}", "A"},
      {"{7A000000-0000-0000-0000-000000000002}", "B"},
      {"{7A000000-0000-0000-0000-000000000003}", "C"}};
  const std::string text = GuidText(id);
  for (const auto &[guid, name] : names)
    if (text == guid) return name;
  // An id outside the table prints as its GUID, so an unexpected item can still be identified in
  // the failure message.
  return text;
}

// "item on target: event type on target, ..." for each item.
std::vector<std::string> Items(const RecordingResult &result) {
  std::vector<std::string> items;
  for (const RecordedItem &item : result.items) {
    std::string text = Name(item.type) + " on " + Name(item.target) + ":";
    // Events are listed in the order the item holds them, so comparing the texts also checks the
    // order in which they were added.
    for (const auto &event : item.events) {
      // Appended piece by piece: GCC 12's -Wrestrict misreads the insertion
      // operator+ makes of a literal and a temporary.
      text += ' ';
      text += Name(event->Setup().type) + "@" + Name(event->Setup().target);
    }
    items.push_back(text);
  }
  return items;
}

// The event is taken by value, so a shared setup stays unchanged and calls can be nested. A
// property already present is overwritten, which is how the kind-6 cases turn a true flag into
// false.
EventSetup With(EventSetup event, const GUID &property, Variant value) {
  event.properties[property] = std::move(value);
  return event;
}

// The properties stay, so the event keeps its control kind and loses only the data that tells the
// button.
EventSetup WithoutBlocks(EventSetup event) {
  event.blocks.clear();
  return event;
}

EventSetup WithBlock(EventSetup event, const GUID &id, std::vector<BYTE> block) {
  event.blocks[id] = std::move(block);
  return event;
}

TEST_F(RecordingTest, EachKindMakesItsItemOfTheRightEvents) {
  SwitchOn();
  const EventSetup checkBoxEvent = Event(kCheckBoxItem, kBox, 3);
  // Click's last argument is the button: 0 left, 1 right, 2 middle. An empty items list means the
  // events must produce nothing. For kind 3 it is the presence of the state that counts, since
  // false still makes an item. Kind 5 depends on its marker and not on the button: a right click
  // with the marker gives item5mouse, a left click without it gives nothing.
  const struct {
    const char *what;
    std::vector<EventSetup> events;
    std::vector<std::string> items;
  } cases[] = {
      {"kind 1 left click", {Click(kLink, 1)}, {"item1 on A: mouse@A"}},
      {"kind 2 left click", {Click(kLink, 2)}, {"item2 on A: mouse@A"}},
      {"kind 1 right click", {Click(kLink, 1, 1)}, {}},
      {"kind 3 click with the state",
       {With(Click(kBox, 3), kCheckBoxState, Variant::Bool(false))},
       {"checkbox on B: mouse@B"}},
      {"kind 3 click without the state", {Click(kBox, 3)}, {}},
      {"kind 3 two check box events on one box",
       {checkBoxEvent, checkBoxEvent},
       {"checkbox on B: checkbox@B checkbox@B"}},
      {"kind 3 check box events on two boxes", {checkBoxEvent, Event(kCheckBoxItem, kLink, 3)}, {}},
      {"kind 4 edit event", {Event(kKind4Type, kOther, 4)}, {"item4 on C: event4@C"}},
      {"kind 4 event already ordered", {With(Event(kKind4Type, kOther, 4), kEditOrder, Variant::Int(1))}, {}},
      {"kind 4 other event", {Click(kOther, 4)}, {}},
      {"kind 5 mouse event",
       {With(Click(kOther, 5, 1), kKind5Marker, Variant::Int(1))},
       {"item5mouse on C: mouse@C"}},
      {"kind 5 other event",
       {With(Event(kKind5Type, kOther, 5), kKind5Marker, Variant::Int(1))},
       {"item5 on C: event5@C"}},
      {"kind 5 without its property", {Click(kOther, 5)}, {}},
      {"kind 7 left click", {Click(kLink, 7)}, {"link on A: mouse@A"}},
      {"kind 7 right click adds no item", {Click(kLink, 7, 1)}, {}},
      {"kind 7 middle click", {Click(kLink, 7, 2)}, {}},
      {"an event without a kind", {Click(kLink, 0)}, {}},
  };
  // Each case is a separate Run on the same switched-on analyzer, so no case may rely on events of
  // the one before it.
  for (const auto &c : cases) EXPECT_EQ(c.items, Items(Run(c.events))) << c.what;
}

TEST_F(RecordingTest, TheMouseButtonComesFromTheFirstBlockTheEventHas) {
  SwitchOn();
  // Kind 7 makes an item for a left click and none for the other buttons, so the item count shows
  // which button was read.
  const EventSetup bare = WithoutBlocks(Click(kLink, 7));
  // Conflicting blocks show the precedence. In the first case the 16-byte block says 1 and the
  // 24-byte block 0; no item appears, so the 16-byte block won. In the third the 24-byte block
  // says 1 and the 40-byte block holds a left-button message; again no item, so the 24-byte block
  // won. The 16-byte block stored under kBlock24 holds 0, which would be a left click if its size
  // were ignored.
  const struct {
    const char *what;
    EventSetup event;
    bool leftClick;
  } cases[] = {
      {"16-byte block before the others", WithBlock(Click(kLink, 7, 1), kBlock24, Block(24, 0)), false},
      {"24-byte block", WithBlock(bare, kBlock24, Block(24, 0)), true},
      {"24-byte block before the 40-byte one",
       WithBlock(WithBlock(bare, kBlock24, Block(24, 1)), kBlock40, Block(40, 0x201, 8)), false},
      {"WM_LBUTTONDOWN", WithBlock(bare, kBlock40, Block(40, 0x201, 8)), true},
      {"WM_LBUTTONDBLCLK", WithBlock(bare, kBlock40, Block(40, 0x203, 8)), true},
      {"WM_RBUTTONDOWN", WithBlock(bare, kBlock40, Block(40, 0x204, 8)), false},
      {"WM_MBUTTONUP", WithBlock(bare, kBlock40, Block(40, 0x208, 8)), false},
      {"WM_MOUSEMOVE", WithBlock(bare, kBlock40, Block(40, 0x200, 8)), false},
      // The message is at offset 8, not at the start.
      {"message at the start", WithBlock(bare, kBlock40, Block(40, 0x201, 0)), false},
      {"a block of another size", WithBlock(bare, kBlock24, Block(16, 0)), false},
      {"no block", bare, false},
  };
  for (const auto &c : cases) EXPECT_EQ(c.leftClick ? 1u : 0u, Run({c.event}).items.size()) << c.what;
}

TEST_F(RecordingTest, KindSixPairsTwoEventsOnOneControl) {
  SwitchOn();
  const EventSetup firstClick = Click(kBox, 6);
  const EventSetup markedClick =
      With(With(With(Click(kLink, 6), kKind6Marker, Variant::Int(1)), kKind6Flag, Variant::Bool(true)),
           kSourceText, Variant::Text(OLESTR("typed")));
  const EventSetup kind6Event = With(Event(kKind6Type, kOther, 6), kKind6Marker, Variant::Int(1));
  const EventSetup kind6Item = With(Event(kKind6Item, kBox, 6), kSourceText, Variant::Text(OLESTR("chosen")));
  EventSetup endingClick = firstClick;
  endingClick.endsPairing = true;
  const struct {
    const char *what;
    std::vector<EventSetup> events;
    std::vector<std::string> items;
  } cases[] = {
      {"marked click after a click: on the earlier target, current first",
       {firstClick, markedClick},
       {"item6 on B: mouse@A mouse@B"}},
      {"marked click whose flag is false",
       {firstClick, With(markedClick, kKind6Flag, Variant::Bool(false))},
       {}},
      {"marked click first", {markedClick}, {}},
      {"marked click after a click of no kind 6", {Click(kBox, 0), markedClick}, {}},
      {"kind-6 event after a click of no kind 6", {Click(kBox, 0), kind6Event}, {}},
      {"kind-6 event after a click: on its own target, current first",
       {firstClick, kind6Event},
       {"item6 on C: event6@C mouse@B"}},
      {"kind-6 event after a right click", {Click(kBox, 6, 1), kind6Event}, {}},
      {"kind-6 event after a click that ends its pairing", {endingClick, kind6Event}, {}},
      {"kind-6 item after a click on its target: previous first",
       {firstClick, kind6Item},
       {"item6 on B: mouse@B item6@B"}},
      {"kind-6 item after a click elsewhere", {Click(kLink, 6), kind6Item}, {}},
  };
  for (const auto &c : cases) EXPECT_EQ(c.items, Items(Run(c.events))) << c.what;
}

TEST_F(RecordingTest, HandledEventsGetTheirCopiedProperties) {
  SwitchOn();
  const RecordingResult kind4 = Run({With(Event(kKind4Type, kOther, 4), kKind4Source, Variant::Int(42))});
  ASSERT_EQ(1u, kind4.items.size());
  const RecordedEventObject &edited = *kind4.items[0].events[0].Get();
  EXPECT_EQ("\"GENERIC@EDITORDERED\"", ArgumentText(*edited.Property(kEditOrder)));
  EXPECT_EQ("42", ArgumentText(*edited.Property(kKind4Copy)));

  const RecordingResult kind6 =
      Run({Click(kBox, 6), With(Event(kKind6Item, kBox, 6), kSourceText, Variant::Text(OLESTR("chosen")))});
  ASSERT_EQ(1u, kind6.items.size());
  // Copied from the kind-6 item event into the click before it.
  const Variant *chosen = kind6.items[0].events[0]->Property(kCopiedText);
  ASSERT_TRUE(chosen);
  EXPECT_EQ("\"chosen\"", ArgumentText(*chosen));
  // A marked click takes its own text.
  const RecordingResult marked =
      Run({Click(kBox, 6),
           With(With(With(Click(kLink, 6), kKind6Marker, Variant::Int(1)), kKind6Flag, Variant::Bool(true)),
                kSourceText, Variant::Text(OLESTR("typed")))});
  ASSERT_EQ(1u, marked.items.size());
  const Variant *typed = marked.items[0].events[0]->Property(kCopiedText);
  ASSERT_TRUE(typed);
  EXPECT_EQ("\"typed\"", ArgumentText(*typed));

  // A text longer than the host's buffer arrives cut to 1055 characters.
  const qx::com::WString longText(2000, OLESTR('x'));
  const RecordingResult kind5 = Run({With(With(Click(kOther, 5), kKind5Marker, Variant::Int(1)), kSourceText,
                                          Variant::Text(longText.c_str()))});
  ASSERT_EQ(1u, kind5.items.size());
  const Variant *copied = kind5.items[0].events[0]->Property(kCopiedText);
  ASSERT_TRUE(copied);
  EXPECT_EQ(1055u, SysStringLen(copied->bstrVal));
}

}  // namespace
}  // namespace qx::host::testing
