#include "host/browsers/recorder_events.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "host/desktop/desktop_input.h"
#include "host/desktop/dom_reads.h"
#include "host/desktop/select_options.h"
#include "host/input/key_syntax.h"
#include "host/recording/control_event_properties.h"
#include "host/webnodes/dispatch_read.h"
#include "qxcom/utf8.h"
#include "qxidentifiers.h"

namespace qx::host::browsers {

using qx::com::ComPtr;
using qx::com::Variant;
using namespace qx::contract::recorder;

namespace {

constexpr UINT kButtonDown[] = {0x201, 0x204, 0x207};  // left, right, middle
constexpr UINT kDoubleClick[] = {0x203, 0x206, 0x209};
constexpr LONG kButtonFlag[] = {0x0001, 0x0002, 0x0010};  // MK_LBUTTON, MK_RBUTTON, MK_MBUTTON
constexpr LONG kShiftFlag = 0x0004, kControlFlag = 0x0008;

// Little-endian 32-bit values, as the recorder's blocks hold them.
template <size_t N>
std::vector<BYTE> Block(std::initializer_list<LONG> values) {
  std::array<LONG, N / 4> words{};
  std::copy(values.begin(), values.end(), words.begin());
  std::vector<BYTE> bytes(N);
  std::memcpy(bytes.data(), words.data(), N);
  return bytes;
}

LONG ShiftKeys(const engine::Modifiers &modifiers) {
  return (modifiers.shift ? desktop::kShiftKey : 0) | (modifiers.control ? desktop::kControlKey : 0);
}

// The name a test writer knows the element by: its id, its name, else its tag.
std::string NameOf(IDispatch *element) {
  for (const OLECHAR *member : {OLESTR("id"), OLESTR("name")})
    if (qx::com::WString text = webnodes::ReadText(element, member); !text.empty())
      return qx::com::ToUtf8(text);
  qx::com::WString tag = webnodes::ReadText(element, OLESTR("tagName"));
  for (auto &c : tag) c = static_cast<WCHAR>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return qx::com::ToUtf8(tag);
}

std::vector<engine::ElementEntry> OptionEntries(engine::Page &page, engine::ElementId select) {
  std::vector<engine::ElementEntry> entries = page.Elements();
  std::vector<engine::ElementEntry> options;
  for (engine::ElementId option : desktop::OptionsOf(entries, select))
    for (engine::ElementEntry &entry : entries)
      if (entry.id == option) options.push_back(std::move(entry));
  return options;
}

std::vector<qx::com::WString> TextsOf(const std::vector<engine::ElementEntry> &options) {
  std::vector<qx::com::WString> texts;
  for (const engine::ElementEntry &option : options)
    texts.push_back(webnodes::ReadText(option.object.Get(), OLESTR("text")));
  return texts;
}

}  // namespace

RecorderEvents::RecorderEvents(Browser &browser, BrowserNodes &nodes) : browser_(browser), nodes_(nodes) {
  browser_.AddObserver(*this);
}

RecorderEvents::~RecorderEvents() { browser_.RemoveObserver(*this); }

TargetObjects RecorderEvents::Objects() const {
  TargetObjects objects;
  for (const auto &[key, target] : targets_) objects.emplace(key, target.object);
  return objects;
}

std::optional<RecorderEvents::Landing> RecorderEvents::EventOn(engine::ElementId element, const GUID &type) {
  engine::Page *page = browser_.CurrentPage();
  webnodes::PageNodes *nodes = nodes_.Nodes();
  if (!page || !nodes) return std::nullopt;
  std::map<engine::ElementId, engine::ElementEntry> entries;
  for (engine::ElementEntry &entry : page->Elements()) entries.emplace(entry.id, std::move(entry));
  // The nearest of the element and its ancestors that is a control.
  Landing landing;
  engine::ElementId landed = element;
  for (engine::ElementId id = element; entries.count(id); id = entries[id].parent) {
    if (auto kind = ControlKindOf(entries[id].object.Get())) {
      landing.kind = kind;
      landed = id;
      break;
    }
  }
  if (!entries.count(landed)) return std::nullopt;
  landing.id = landed;
  landing.element = entries[landed].object;
  landing.event.type = type;
  if (landing.kind) landing.event.properties[kControlKind] = Variant::Int(static_cast<LONG>(*landing.kind));
  Node *node = nodes->ElementNode(landed);
  if (!node) return landing;
  node->GetKey(&landing.event.target);
  RecordedTarget &target = targets_[landing.event.target];
  target.object.name = NameOf(landing.element.Get());
  target.elementId = webnodes::ReadText(landing.element.Get(), OLESTR("id"));
  target.secret = IsPasswordInput(landing.element.Get());
  if (ComPtr<IDispatch> testObject = node->TestObject()) {
    target.object.object = testObject.Query<IUnknown>();
  } else {
    target.hostControl = true;
    (void)node->GetExtension(kPrimaryControlExtension, target.object.object.ReleaseAndGetAddressOf());
  }
  return landing;
}

void RecorderEvents::ClickArriving(Browser &, const engine::MouseInput &input) {
  engine::Page *page = browser_.CurrentPage();
  if (!recording_ || !page) return;
  const engine::ElementId hit = page->ElementAt(input.at);
  std::optional<Landing> landing = EventOn(hit, kMouseEvent);
  if (!landing) return;
  EventSetup &event = landing->event;
  const auto button = static_cast<size_t>(input.button);
  const LONG shift = ShiftKeys(input.modifiers);
  RECT view{};
  GetWindowRect(browser_.PageView(), &view);
  const LONG screenX = view.left + input.at.x, screenY = view.top + input.at.y;
  const LONG flags = kButtonFlag[button] | (input.modifiers.shift ? kShiftFlag : 0) |
                     (input.modifiers.control ? kControlFlag : 0);
  // The view's handle as the 32-bit host holds it.
  const auto view32 = static_cast<LONG>(reinterpret_cast<std::uintptr_t>(browser_.PageView()));
  event.blocks[kMouseEvent] = Block<16>({static_cast<LONG>(button), input.at.x, input.at.y, shift});
  event.blocks[kBlock24] =
      Block<24>({static_cast<LONG>(button), screenX, screenY, shift, input.doubleClick ? 2 : 1});
  event.blocks[kBlock40] =
      Block<40>({view32, 0, static_cast<LONG>(input.doubleClick ? kDoubleClick[button] : kButtonDown[button]),
                 flags, static_cast<LONG>((input.at.x & 0xFFFF) | (input.at.y << 16)),
                 static_cast<LONG>(GetTickCount()), screenX, screenY});
  event.endsPairing = landing->kind != ControlKind::kComboBox;
  std::optional<Following> follow;
  if (landing->kind == ControlKind::kCheckBox)
    event.properties[kCheckBoxState] =
        Variant::Bool(desktop::ReadFlag(landing->element.Get(), OLESTR("checked")));
  if (landing->kind == ControlKind::kListBox) follow = ListBoxChoice(*landing, hit, input.modifiers.control);
  if (landing->kind == ControlKind::kComboBox) ComboBoxState(*landing);
  Raise(std::move(landing->event), std::move(follow));
}

std::optional<RecorderEvents::Following> RecorderEvents::ListBoxChoice(Landing &landing,
                                                                       engine::ElementId hit, bool control) {
  const std::vector<engine::ElementEntry> options = OptionEntries(*browser_.CurrentPage(), landing.id);
  const auto chosen = std::find_if(options.begin(), options.end(),
                                   [hit](const engine::ElementEntry &option) { return option.id == hit; });
  // A press beside the rows, or on an option that takes none, chooses nothing.
  if (chosen == options.end() || desktop::ReadFlag(chosen->object.Get(), OLESTR("disabled")))
    return std::nullopt;
  EventSetup &event = landing.event;
  event.properties[kKind5Marker] = Variant::Bool(true);
  event.properties[kSourceText] =
      Variant::Text(webnodes::ReadText(chosen->object.Get(), OLESTR("text")).c_str());
  event.properties[kItemTexts] = TextArray(TextsOf(options));
  event.properties[kItemIndex] = Variant::Int(static_cast<LONG>(chosen - options.begin()));
  event.properties[kMultipleSelection] =
      Variant::Bool(desktop::ReadFlag(landing.element.Get(), OLESTR("multiple")));
  if (control && !events_.empty()) {
    EventSetup &before = events_.back();
    if (before.target == event.target && before.properties.count(kKind5Marker))
      before.properties[kSelectionGoesOn] = Variant::Bool(true);
  }
  return Following{0, ControlKind::kListBox, landing.element, options};
}

void RecorderEvents::ComboBoxState(Landing &landing) {
  const std::optional<engine::PopupState> popup = browser_.CurrentPage()->Popup();
  const bool open = popup && popup->owner == landing.id;
  IDispatch *select = landing.element.Get();
  landing.event.properties[kKind6Marker] = Variant::Bool(true);
  const std::vector<engine::ElementEntry> options = OptionEntries(*browser_.CurrentPage(), landing.id);
  const LONG shown = desktop::ReadNumber(select, OLESTR("selectedIndex")).value_or(-1);
  const qx::com::WString caption =
      shown >= 0 && static_cast<size_t>(shown) < options.size()
          ? webnodes::ReadText(options[static_cast<size_t>(shown)].object.Get(), OLESTR("text"))
          : qx::com::WString();
  landing.event.properties[kSourceText] = Variant::Text(caption.c_str());
  landing.event.properties[kKind6Flag] =
      Variant::Bool(!open && !desktop::ReadFlag(select, OLESTR("disabled")));
}

void RecorderEvents::PopupClickArriving(Browser &, const engine::MouseInput &input) {
  engine::Page *page = browser_.CurrentPage();
  if (!recording_ || !page) return;
  const std::optional<engine::PopupState> popup = page->Popup();
  if (!popup) return;
  const auto chosen = std::find_if(
      popup->items.begin(), popup->items.end(),
      [&](const engine::PopupItem &item) { return item.inView && item.rect.Contains(input.at); });
  if (chosen == popup->items.end() || chosen->disabled) return;
  std::optional<Landing> landing = EventOn(popup->owner, kKind6Item);
  if (!landing || landing->kind != ControlKind::kComboBox) return;
  std::vector<qx::com::WString> texts;
  for (const engine::PopupItem &item : popup->items) texts.push_back(item.text);
  EventSetup &event = landing->event;
  event.properties[kSourceText] = Variant::Text(chosen->text.c_str());
  event.properties[kItemTexts] = TextArray(texts);
  event.properties[kItemIndex] = Variant::Int(static_cast<LONG>(chosen - popup->items.begin()));
  event.endsPairing = true;
  Raise(std::move(event), std::nullopt);
}

void RecorderEvents::KeysArriving(Browser &, const std::vector<KeyStroke> &strokes) {
  engine::Page *page = browser_.CurrentPage();
  if (!recording_ || !page) return;
  std::optional<Landing> landing = EventOn(page->Focused(), kKind4EventType);
  if (!landing) return;
  landing->event.endsPairing = true;
  if (landing->kind == ControlKind::kTextBox) {
    Raise(std::move(landing->event), Following{0, ControlKind::kTextBox, landing->element, {}});
    return;
  }
  qx::com::WString text;
  for (const KeyStroke &stroke : strokes) text += KeyTextOf(stroke);
  landing->event.properties[kKind4Source] = Variant::Text(text.c_str());
  Raise(std::move(landing->event), std::nullopt);
}

void RecorderEvents::Raise(EventSetup event, std::optional<Following> follow) {
  events_.push_back(std::move(event));
  following_ = std::move(follow);
  if (!following_) return;
  following_->event = events_.size() - 1;
  Follow();
}

void RecorderEvents::PageChanged(Browser &) {
  engine::Page *page = browser_.CurrentPage();
  if (recording_ && following_ && page && !page->Unloaded()) Follow();
}

void RecorderEvents::Follow() {
  EventSetup &event = events_[following_->event];
  IDispatch *element = following_->element.Get();
  if (following_->kind == ControlKind::kTextBox) {
    event.properties[kKind4Source] = Variant::Text(webnodes::ReadText(element, OLESTR("value")).c_str());
    return;
  }
  std::vector<LONG> selected;
  for (size_t i = 0; i < following_->options.size(); ++i)
    if (desktop::ReadFlag(following_->options[i].object.Get(), OLESTR("selected")))
      selected.push_back(static_cast<LONG>(i));
  event.properties[kSelectionAfter] = IndexArray(selected);
}

}  // namespace qx::host::browsers
