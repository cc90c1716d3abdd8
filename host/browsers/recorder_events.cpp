#include "host/browsers/recorder_events.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "host/desktop/desktop_input.h"
#include "host/input/key_syntax.h"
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
  std::optional<Landing> landing = EventOn(page->ElementAt(input.at), kMouseEvent);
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
  if (landing->kind == ControlKind::kCheckBox) {
    auto checked = webnodes::ReadMember(landing->element.Get(), OLESTR("checked"));
    const bool on = checked && checked->vt == VT_BOOL && checked->boolVal != VARIANT_FALSE;
    event.properties[kCheckBoxState] = Variant::Bool(on);
  }
  event.endsPairing = landing->kind != ControlKind::kListBox && landing->kind != ControlKind::kComboBox;
  events_.push_back(std::move(event));
}

void RecorderEvents::KeysArriving(Browser &, const std::vector<KeyStroke> &strokes) {
  engine::Page *page = browser_.CurrentPage();
  if (!recording_ || !page) return;
  std::optional<Landing> landing = EventOn(page->Focused(), kKind4EventType);
  if (!landing) return;
  qx::com::WString text;
  for (const KeyStroke &stroke : strokes) text += KeyTextOf(stroke);
  landing->event.properties[kKind4Source] = Variant::Text(text.c_str());
  landing->event.endsPairing = true;
  events_.push_back(std::move(landing->event));
}

}  // namespace qx::host::browsers
