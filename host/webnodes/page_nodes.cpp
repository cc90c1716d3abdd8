#include "host/webnodes/page_nodes.h"

#include <oleauto.h>

#include <algorithm>
#include <new>

#include "host/webnodes/browser_type.h"
#include "host/webnodes/dispatch_read.h"
#include "host/webnodes/element_extension.h"
#include "host/webnodes/native_window_object.h"
#include "qxcom/utf8.h"

namespace qx::host::webnodes {
namespace {

using engine::ElementId;
using qx::com::ComPtr;
using qx::com::WString;

// A null result becomes bad_alloc, so callers can use the object at once; the constructor and
// DialogOpened take their nodes down again when it is thrown.
template <typename T, typename... Args>
ComPtr<T> Make(Args &&...args) {
  auto made = qx::com::MakeObject<T>(std::forward<Args>(args)...);
  if (!made) throw std::bad_alloc();
  return made;
}

// Tag names come in upper case, as browsers answer them.
std::string LowerAscii(const WString &text) {
  std::string lower = qx::com::ToUtf8(text);
  // Only ASCII letters change, so the bytes of longer UTF-8 characters stay intact.
  for (char &c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// Enabled unless the element says it is disabled; no state for an element
// that has no such member.
std::optional<bool> EnabledStateOf(IDispatch *element) {
  auto disabled = ReadMember(element, OLESTR("disabled"));
  if (!disabled || disabled->vt != VT_BOOL) return std::nullopt;
  return disabled->boolVal == VARIANT_FALSE;
}

// What the element is, for the nodes and test objects built on it: its tag,
// and an input's type, a select's size and multiple, as one text.
std::string ShapeOf(IDispatch *element) {
  std::string shape = LowerAscii(ReadText(element, OLESTR("tagName")));
  std::vector<const OLECHAR *> members;
  if (shape == "input") members = {OLESTR("type")};
  if (shape == "select") members = {OLESTR("size"), OLESTR("multiple")};
  for (const OLECHAR *member : members) {
    qx::com::Variant text;
    const auto value = ReadMember(element, member);
    shape += "|";
    if (value && SUCCEEDED(VariantChangeType(&text, &*value, 0, VT_BSTR)) && text.bstrVal)
      shape += qx::com::ToUtf8(qx::com::WStringView(text.bstrVal, SysStringLen(text.bstrVal)));
  }
  return shape;
}

// An element without a rectangle gives an empty one at (0, 0).
RECT AsRect(const std::optional<engine::Rect> &rect) {
  return rect ? RECT{rect->left, rect->top, rect->right, rect->bottom} : RECT{};
}

}  // namespace

PageNodes::PageNodes(Host &host, Node &processNode, engine::Page &page, PageNodesSetup setup)
    : host_(host),
      processNode_(processNode),
      shownPage_(page),
      setup_(std::move(setup)),
      link_(std::make_shared<PageLink>(page)) {
  // A constructor that throws runs no destructor, so the removal has to happen here. The window
  // node has all the others below it, so removing it is enough.
  try {
    Build();
  } catch (...) {
    // Nothing of a page half built stays in the tree.
    if (window_) processNode_.RemoveChild(*window_.Get());
    throw;
  }
  // Observing starts last, so a failed build leaves no observer behind and no notice meets
  // half-built nodes.
  shownPage_.AddObserver(*this);
}

PageNodes::~PageNodes() {
  // Notices stop first, then the link is cut, and only then do the nodes leave the tree.
  shownPage_.RemoveObserver(*this);
  link_->Cut();
  processNode_.RemoveChild(*window_.Get());
}

Node *PageNodes::ElementNode(ElementId element) const {
  auto found = elements_.find(element);
  return found == elements_.end() ? nullptr : found->second.node.Get();
}

NodeBuilders PageNodes::Builders() const {
  // The plug-in source is optional, and without one no builders run. It is asked at each use, so a
  // later dialog meets the plug-ins initialised by then.
  return setup_.plugins ? GatherNodeBuilders(setup_.plugins()) : NodeBuilders{};
}

void PageNodes::Build() {
  const GUID &type = OpenAppTypeOf(setup_.flavour);
  const HWND topLevel = setup_.windows.topLevel, view = setup_.windows.view;
  window_ = ComPtr<Node>(&host_.AddNode({.name = setup_.name + " window",
                                         .key = keys_.Key(NodeKind::kWindow),
                                         .type = kBrowserWindowNodeType,
                                         .parent = &processNode_,
                                         .step = SyntaxStep{OLESTR("BrowserWindow"), {LONG{0}}}}));
  window_->SetWindow(topLevel);
  window_->SetInputTarget(true);
  window_->AddExtension(
      __uuidof(IqxNativeWindowObject),
      Make<NativeWindowObject>(host_.Recorder(), window_->Name(), topLevel).Query<IUnknown>());

  page_ = ComPtr<Node>(&host_.AddNode({.name = setup_.name,
                                       .key = keys_.Key(NodeKind::kPage),
                                       .type = kPageNodeType,
                                       .parent = window_.Get(),
                                       .step = SyntaxStep{OLESTR("Page"), {LONG{0}}},
                                       .native = shownPage_.Document(),
                                       .nativeType = type}));
  page_->SetWindow(view);
  page_->AddExtension(__uuidof(IqxNativeWindowObject),
                      Make<NativeWindowObject>(host_.Recorder(), page_->Name(), view).Query<IUnknown>());

  AddMissingNodes(shownPage_.Elements());
  if (shownPage_.Dialog()) ShowDialog();
}

void PageNodes::AddMissingNodes(const std::vector<engine::ElementEntry> &entries) {
  // Parents come before their children, in the page's order, which is the
  // order the builders are offered the nodes in.
  std::vector<Node *> inPageOrder;
  for (const auto &entry : entries) {
    if (elements_.count(entry.id)) continue;
    Node *parent = entry.parent == engine::kNoElement ? page_.Get() : ElementNode(entry.parent);
    Node &node = AddElementNode(parent ? *parent : *page_.Get(), entry);
    elements_[entry.id] = {ComPtr<Node>(&node), entry.parent, ShapeOf(entry.object.Get())};
    inPageOrder.push_back(&node);
  }
  if (inPageOrder.empty()) return;
  const NodeBuilders builders = Builders();
  for (Node *node : inPageOrder) OfferNode(builders, *node);
}

void PageNodes::RemoveStaleNodes(const std::vector<engine::ElementEntry> &entries) {
  std::map<ElementId, const engine::ElementEntry *> now;
  for (const auto &entry : entries) now[entry.id] = &entry;
  // Parents before children, as the map numbers them in page order.
  std::vector<ElementId> stale;
  for (const auto &[id, kept] : elements_) {
    auto found = now.find(id);
    const bool parentStale = std::find(stale.begin(), stale.end(), kept.parent) != stale.end();
    if (parentStale || found == now.end() || found->second->parent != kept.parent ||
        ShapeOf(found->second->object.Get()) != kept.shape)
      stale.push_back(id);
  }
  for (ElementId id : stale) {
    const ElementNodeEntry &kept = elements_[id];
    const bool parentStale = std::find(stale.begin(), stale.end(), kept.parent) != stale.end();
    if (!parentStale) {
      Node *parent = kept.parent == engine::kNoElement ? page_.Get() : ElementNode(kept.parent);
      if (parent) parent->RemoveChild(*kept.node.Get());
    }
  }
  for (ElementId id : stale) elements_.erase(id);
}

Node &PageNodes::AddElementNode(Node &parent, const engine::ElementEntry &entry) {
  IDispatch *element = entry.object.Get();
  const WString id = ReadText(element, OLESTR("id"));
  std::string name = setup_.name;
  name.append(" ").append(LowerAscii(ReadText(element, OLESTR("tagName"))));
  if (id.empty())
    name.append("[").append(std::to_string(entry.id)).append("]");
  else
    name.append("#").append(qx::com::ToUtf8(id));
  const SyntaxArgument identifier = id.empty() ? SyntaxArgument{LONG{entry.id}} : SyntaxArgument{id};
  Node &node = host_.AddNode({.name = name,
                              .key = keys_.Key(NodeKind::kElement, entry.id),
                              .type = kElementNodeType,
                              .parent = &parent,
                              .step = SyntaxStep{OLESTR("Element"), {identifier}},
                              .native = entry.object,
                              .nativeType = OpenAppTypeOf(setup_.flavour)});
  node.SetWindow(setup_.windows.view);
  node.SetEnabled(EnabledStateOf(element));
  node.SetEnabledSource([link = link_, element = entry.object]() -> std::optional<bool> {
    if (!link->Live()) return std::nullopt;
    return EnabledStateOf(element.Get());
  });
  const ElementId elementId = entry.id;
  node.SetScreenRectSource([link = link_, elementId] { return AsRect(link->ScreenRect(elementId)); });
  node.SetCaptureSource([link = link_, elementId, capture = setup_.capture](
                            LONG x, LONG y, LONG width, LONG height, IqxPicture **picture) -> HRESULT {
    engine::Page *page = link->Live();
    if (!page) return RPC_E_DISCONNECTED;
    const auto box = page->ElementRect(elementId);
    if (!capture || !box) return E_FAIL;
    const engine::Rect area{box->left + x, box->top + y, width < 0 ? box->right : box->left + x + width,
                            height < 0 ? box->bottom : box->top + y + height};
    return area.Empty() ? E_INVALIDARG : capture(area, picture);
  });
  node.AddNamedExtension(
      ExtensionNameOf(setup_.flavour),
      Make<ElementExtension>(host_.Recorder(), name, setup_.flavour, link_, entry.id).Query<IDispatch>());
  if (setup_.control)
    if (auto control = setup_.control(entry.id, node)) node.AddExtension(kPrimaryControlExtension, control);
  return node;
}

void PageNodes::ShowDialog() {
  const engine::PageDialog *shown = shownPage_.Dialog();
  if (!shown) return;
  // The new number makes the link answer null to objects of an earlier dialog, and it gives this
  // dialog's node a key of its own.
  const unsigned dialog = link_->DialogShown();
  const GUID &type = OpenAppTypeOf(setup_.flavour);
  const std::string name = setup_.name + " dialog";
  dialog_ =
      ComPtr<Node>(&host_.AddNode({.name = name,
                                   .key = keys_.Key(NodeKind::kDialog, static_cast<ElementId>(dialog)),
                                   .type = kDialogNodeType,
                                   .parent = window_.Get(),
                                   .step = SyntaxStep{OLESTR("Dialog"), {WString(KindName(shown->kind))}}}));
  dialog_->AddExtension(
      type, Make<DialogObject>(host_.Recorder(), name, link_, dialog, setup_.dialogStyle).Query<IUnknown>());
  ElementId place = 0;
  for (DialogField field : FieldsOf(shown->kind)) {
    const std::string boxName = name + " " + qx::com::ToUtf8(FieldName(field));
    Node &box = host_.AddNode({.name = boxName,
                               .key = keys_.Key(NodeKind::kDialogTextBox, place++),
                               .type = kDialogTextBoxNodeType,
                               .parent = dialog_.Get(),
                               .step = SyntaxStep{OLESTR("TextBox"), {WString(FieldName(field))}}});
    // Each box carries two objects: this one tells which field it is, and the next one reads and
    // writes the field's text.
    box.AddExtension(type, Make<DialogTextBox>(host_.Recorder(), boxName, field).Query<IUnknown>());
    box.AddExtension(qx::contract::kDialogTextBoxType,
                     Make<DialogText>(host_.Recorder(), boxName, link_, dialog, field).Query<IUnknown>());
  }
  // The dialog node alone is offered, after its boxes are in place, so a builder can reach them as
  // its children.
  OfferNode(Builders(), *dialog_.Get());
}

void PageNodes::HideDialog() {
  if (!dialog_) return;
  // dialog_ keeps the node alive during the removal; the reset then makes a repeated call do
  // nothing.
  window_->RemoveChild(*dialog_.Get());
  dialog_.Reset();
}

void PageNodes::DialogOpened() {
  // dialog_ holds a single node, so that of an earlier dialog has to go first.
  HideDialog();
  try {
    ShowDialog();
  } catch (const std::bad_alloc &) {
    // The page goes on without the dialog's nodes.
    HideDialog();
  }
}

void PageNodes::DialogClosed() { HideDialog(); }

// The element nodes stay, answering as a page that went away; a dialog goes
// with its page.
void PageNodes::Unloaded(const qx::com::WString &) { HideDialog(); }

void PageNodes::ElementsChanged() {
  if (!link_->Live()) return;
  const std::vector<engine::ElementEntry> entries = shownPage_.Elements();
  link_->Follow(entries);
  RemoveStaleNodes(entries);
  try {
    AddMissingNodes(entries);
  } catch (const std::bad_alloc &) {
    // The page goes on with the nodes it has.
  }
}

}  // namespace qx::host::webnodes
