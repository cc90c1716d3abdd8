#include "host/script/builtin_world.h"

#include "host/engine/builtin/builtin_engine.h"
#include "host/script/selector.h"
#include "qxcom/utf8.h"
#include "qxnodebuilder.h"

namespace qx::host::script {
namespace {

using qx::com::ComPtr;

// The open-application types the browsers' elements are found under.
constexpr GUID kChromeType = {0x25D42377, 0x9DA1, 0x4AFA, {0xBA, 0xA2, 0xE5, 0x6C, 0xA1, 0x74, 0xE7, 0x7F}};
constexpr GUID kOperaType = {0xB5284B8B, 0xC248, 0x4863, {0x8E, 0x7E, 0xDA, 0x30, 0x79, 0x78, 0x0D, 0x42}};
constexpr GUID kSafariType = {0xEDBCFE79, 0x75D9, 0x4A7D, {0x95, 0xAA, 0x4A, 0x0E, 0x80, 0x13, 0xE7, 0x20}};

const GUID &TypeOf(BrowserKind browser) {
  switch (browser) {
    case BrowserKind::kOpera:
    case BrowserKind::kPresto:
      return kOperaType;
    case BrowserKind::kSafari:
      return kSafariType;
    default:
      return kChromeType;
  }
}

engine::Flavour FlavourOf(BrowserKind browser) {
  switch (browser) {
    case BrowserKind::kOpera:
      return engine::Flavour::kChromiumOpera;
    case BrowserKind::kPresto:
      return engine::Flavour::kPrestoOpera;
    case BrowserKind::kSafari:
      return engine::Flavour::kSafari;
    default:
      return engine::Flavour::kChrome;
  }
}

std::optional<qx::com::Variant> Read(IDispatch *element, const OLECHAR *name) {
  qx::com::WString text(name);
  LPOLESTR names[] = {text.data()};
  DISPID id = DISPID_UNKNOWN;
  DISPPARAMS none{};
  qx::com::Variant value;
  if (FAILED(element->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) ||
      FAILED(element->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, value.Out(),
                             nullptr, nullptr)))
    return std::nullopt;
  return value;
}

qx::com::WString TextMember(IDispatch *element, const OLECHAR *name) {
  auto value = Read(element, name);
  if (!value || value->vt != VT_BSTR || !value->bstrVal) return {};
  return qx::com::WString(value->bstrVal, SysStringLen(value->bstrVal));
}

// The selector a script would find the element by: its id, else its tag and
// name, else its tag.
qx::com::WString SelectorOf(IDispatch *element) {
  if (auto id = TextMember(element, OLESTR("id")); !id.empty()) return OLESTR("#") + id;
  qx::com::WString tag = TextMember(element, OLESTR("tagName"));
  for (auto &c : tag)
    if (c >= 'A' && c <= 'Z') c = static_cast<WCHAR>(c - 'A' + 'a');
  if (auto name = TextMember(element, OLESTR("name")); !name.empty())
    return tag + OLESTR("[name=\"") + name + OLESTR("\"]");
  return tag;
}

}  // namespace

BuiltinWorld::BuiltinWorld(Host &host, const std::vector<PluginEntry> &plugins)
    : host_(host), engine_(std::make_unique<engine::builtin::BuiltinEngine>()) {
  for (const auto &entry : plugins) {
    if (!entry.plugin || FAILED(entry.initialized)) continue;
    auto factory = entry.plugin.Query<IqxSysNodeBuilderFactory>();
    if (!factory) continue;
    const LONG count = factory->GetNodeBuilderCount();
    for (LONG i = 0; i < count; ++i) {
      ComPtr<IqxSysNodeBuilder> builder;
      if (SUCCEEDED(factory->GetNodeBuilder(i, builder.ReleaseAndGetAddressOf())) && builder)
        builders_.push_back(builder.Query<IUnknown>());
    }
  }
}

BuiltinWorld::~BuiltinWorld() = default;

GUID BuiltinWorld::NextKey() {
  // {9881E9B9-6FAC-41AC-8C8F-5FFEDC74E205} with the node's number added to its first field.
  return {0x9881E9B9u + ++keys_, 0x6FAC, 0x41AC, {0x8C, 0x8F, 0x5F, 0xFE, 0xDC, 0x74, 0xE2, 0x05}};
}

BuiltinWorld::Browser &BuiltinWorld::Started(BrowserKind browser) {
  Browser &started = browsers_[browser];
  if (!started.node)
    started.node = &host_.AddNode({std::string("browser ") + NameOf(browser), NextKey(), GUID_NULL, nullptr,
                                   SyntaxStep{OLESTR("browser"), {qx::com::FromUtf8(NameOf(browser))}}});
  return started;
}

void BuiltinWorld::BuildNodes(const std::vector<Node *> &nodes) {
  for (const auto &unknown : builders_) {
    auto builder = unknown.Query<IqxSysNodeBuilder>();
    for (Node *node : nodes)
      if (node) builder->BuildNode(static_cast<IqxNode *>(node));
  }
}

int BuiltinWorld::Open(BrowserKind browser, const std::filesystem::path &file) {
  Browser &started = Started(browser);
  OpenPage opened;
  try {
    opened.page = engine_->LoadFile(file, {FlavourOf(browser), {}, {}});
  } catch (const std::exception &error) {
    throw WorldError("The page " + file.string() + " cannot be opened: " + error.what() + ".");
  }
  const LONG number = static_cast<LONG>(started.pages.size() + 1);
  Node &pageNode = host_.AddNode({"page " + std::to_string(number), NextKey(), GUID_NULL, started.node,
                                  SyntaxStep{OLESTR("page"), {number}}});
  opened.elements = opened.page->Elements();
  for (const auto &element : opened.elements) {
    NodeSetup setup{"element " + std::to_string(element.id), NextKey(), GUID_NULL, &pageNode};
    setup.native = element.object;
    setup.nativeType = TypeOf(browser);
    setup.step = SyntaxStep{OLESTR("find"), {SelectorOf(element.object.Get())}};
    opened.nodes.push_back(&host_.AddNode(setup));
  }
  BuildNodes(opened.nodes);
  started.pages.push_back(std::move(opened));
  front_ = &started.pages.back();
  return static_cast<int>(number);
}

int BuiltinWorld::PageCount(BrowserKind browser) const {
  auto found = browsers_.find(browser);
  return found == browsers_.end() ? 0 : static_cast<int>(found->second.pages.size());
}

std::vector<ComPtr<IDispatch>> BuiltinWorld::Find(BrowserKind browser, int page, std::string_view selector,
                                                  ElementView view) {
  auto found = browsers_.find(browser);
  if (found == browsers_.end() || page < 1 || static_cast<size_t>(page) > found->second.pages.size())
    throw WorldError("The browser " + std::string(NameOf(browser)) + " has no page " + std::to_string(page) +
                     ".");
  OpenPage &opened = found->second.pages[static_cast<size_t>(page - 1)];
  std::vector<SelectorElement> elements;
  std::map<engine::ElementId, int> indexes;
  for (const auto &element : opened.elements) {
    elements.push_back({element.object, indexes.count(element.parent) ? indexes[element.parent] : -1});
    indexes[element.id] = static_cast<int>(elements.size() - 1);
  }
  std::vector<ComPtr<IDispatch>> matches;
  try {
    for (size_t index : MatchSelector(ParseSelector(selector), elements)) {
      ComPtr<IDispatch> object = opened.elements[index].object;
      if (view == ElementView::kTestObject) {
        const Attachment *best = nullptr;
        for (const auto &attachment : opened.nodes[index]->Attachments())
          if (!best || attachment.priority > best->priority) best = &attachment;
        if (best) object = best->object;
      }
      matches.push_back(object);
    }
  } catch (const SelectorError &error) {
    throw WorldError(error.what());
  }
  return matches;
}

qx::host::render::Picture BuiltinWorld::Screen() {
  const engine::Rect screen = front_ ? front_->page->Placed().screen : engine::Rect{0, 0, 1024, 768};
  const qx::host::render::Palette colours;
  qx::host::render::Picture picture(screen.Width(), screen.Height(), qx::host::render::Rgb(58, 110, 165));
  if (!front_) return picture;
  const engine::Placement &placed = front_->page->Placed();
  const engine::Rect view{0, 0, placed.viewWidth, placed.viewHeight};
  const qx::host::render::Area all{0, 0, screen.Width(), screen.Height()};
  picture.Draw(front_->page->Capture(view, colours), placed.viewOrigin.x - screen.left,
               placed.viewOrigin.y - screen.top, all);
  if (auto popup = front_->page->Popup())
    picture.Draw(front_->page->CapturePopup(colours), popup->screen.left - screen.left,
                 popup->screen.top - screen.top, all);
  return picture;
}

}  // namespace qx::host::script
