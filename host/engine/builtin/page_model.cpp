#include "host/engine/builtin/page_model.h"

#include <qxwin/clock.h>

#include <algorithm>

#include "host/engine/builtin/form_controls.h"
#include "host/engine/builtin/script/page_scripts.h"

namespace qx::host::engine::builtin {

using qx::com::WString;

namespace {

// A check box's state and, for a radio button, those of its group: what a
// prevented click puts back.
std::vector<std::pair<ElementId, bool>> CheckedStates(const DomTree &tree, ElementId box) {
  std::vector<std::pair<ElementId, bool>> states{{box, tree[box].state.checked}};
  if (InputType(tree[box]) != u"radio") return states;
  const WString *name = tree[box].Attribute("name");
  for (std::size_t i = 0; name && i < tree.nodes.size(); ++i) {
    const DomNode &other = tree.nodes[i];
    if (static_cast<ElementId>(i) != box && other.Is("input") && InputType(other) == u"radio" &&
        other.Attribute("name") && *other.Attribute("name") == *name)
      states.emplace_back(static_cast<ElementId>(i), other.state.checked);
  }
  return states;
}

ElementId FormOf(const DomTree &tree, ElementId element) {
  for (ElementId id = tree[element].parent; id != kNoElement; id = tree[id].parent)
    if (tree[id].Is("form")) return id;
  return kNoElement;
}

bool IsLabelable(const DomNode &node) {
  return node.Is("input") || node.Is("select") || node.Is("textarea") || node.Is("button");
}

// The control a label stands for: the one its "for" names, or else the first
// one inside it.
ElementId LabelledControl(const DomTree &tree, ElementId label) {
  // The first node with the id decides. If it is not a form control the label stands for nothing,
  // even with a control inside it.
  if (const WString *id = tree[label].Attribute("for")) {
    for (std::size_t i = 0; i < tree.nodes.size(); ++i)
      if (const WString *own = tree.nodes[i].Attribute("id"); own && *own == *id)
        return IsLabelable(tree.nodes[i]) ? static_cast<ElementId>(i) : kNoElement;
    return kNoElement;
  }
  // Children are pushed in reverse so that the first is popped first, which gives document order:
  // with children A and B, everything inside A is tried before B.
  std::vector<ElementId> pending(tree[label].children.rbegin(), tree[label].children.rend());
  while (!pending.empty()) {
    const ElementId next = pending.back();
    pending.pop_back();
    if (IsLabelable(tree[next])) return next;
    pending.insert(pending.end(), tree[next].children.rbegin(), tree[next].children.rend());
  }
  return kNoElement;
}

}  // namespace

// The layout is built from the member tree_, since the parameter has been moved from; this relies
// on tree_ being declared before layout_. Boxes and object slots are indexed by node and sized
// here, so a node added later would have neither.
PageModel::PageModel(DomTree tree, const PageOptions &options)
    : tree_(std::move(tree)), options_(options), layout_(LayOut(tree_, options.placement.viewWidth)) {
  objects_.resize(tree_.nodes.size(), nullptr);
}

// The scripts go first: a task of theirs may still be unwinding.
PageModel::~PageModel() { scripts_.reset(); }

void PageModel::StartScripts(const std::filesystem::path *folder, const WString &name,
                             const WString &address) {
  if (!PageScripts::Wanted(tree_)) return;
  scripts_ = std::make_unique<PageScripts>(*this, weak_from_this(), folder, name, address);
  scripts_->Load();
  FlushNotices();
}

const Layout &PageModel::Laid() const {
  if (layoutStale_) {
    layout_ = LayOut(tree_, options_.placement.viewWidth);
    layoutStale_ = false;
  }
  return layout_;
}

bool PageModel::OnScriptThread() const { return scripts_ && scripts_->OnThread(); }

void PageModel::RunPageTask(std::function<void()> task) {
  if (!scripts_) {
    task();
    return;
  }
  scripts_->Run(std::move(task));
  FlushNotices();
}

bool PageModel::DispatchEvent(ElementId target, std::string_view type, qx::com::WStringView key) {
  return !scripts_ || scripts_->Dispatch(target, type, key);
}

void PageModel::FlushNotices() {
  if (OnScriptThread()) return;
  while (!notices_.empty()) {
    const std::vector<std::function<void()>> told = std::move(notices_);
    notices_.clear();
    for (const auto &notice : told) notice();
  }
}

void PageModel::Place(const Placement &placement) {
  const bool relayout = placement.viewWidth != options_.placement.viewWidth;
  options_.placement = placement;
  if (relayout) layoutStale_ = true;
  ScrollPage(pageScrollTop_);
}

void PageModel::ScrollPage(std::int32_t top) {
  const std::int32_t most = std::max(0, Laid().contentHeight - options_.placement.viewHeight);
  pageScrollTop_ = std::clamp(top, 0, most);
}

void PageModel::BringIntoView(ElementId element) {
  if (gone_ || !tree_.Valid(element)) return;
  const ElementId select = SelectOf(tree_, element);
  const Rect box = BoxOf(select == kNoElement ? element : select);
  if (box.Empty()) return;
  const std::int32_t viewHeight = options_.placement.viewHeight;
  const std::int32_t before = pageScrollTop_;
  if (box.top < 0 || box.Height() > viewHeight)
    ScrollPage(pageScrollTop_ + box.top);
  else if (box.bottom > viewHeight)
    ScrollPage(pageScrollTop_ + box.bottom - viewHeight);
  if (pageScrollTop_ != before) Changed();
}

Rect PageModel::BoxOf(ElementId element) const {
  if (!tree_.Valid(element)) return {};
  const ElementId select = SelectOf(tree_, element);
  if (select == kNoElement) return Laid().boxes[static_cast<std::size_t>(element)].Moved(0, -pageScrollTop_);
  const Rect box = Laid().boxes[static_cast<std::size_t>(select)].Moved(0, -pageScrollTop_);
  if (box.Empty() || !IsListBox(tree_[select])) return {};
  const auto row = ListBoxFrame(tree_, select, box).Row(OptionIndex(tree_, element));
  return Rect{row.left, row.top, row.right, row.bottom}.Moved(box.left, box.top);
}

qx::host::render::ListFrame PageModel::ListFrameOf(ElementId select) const {
  return ListBoxFrame(tree_, select, Laid().boxes[static_cast<std::size_t>(select)]);
}

ElementId PageModel::ElementAt(Point at) const {
  const Placement &view = options_.placement;
  if (tree_.nodes.empty() || at.x < 0 || at.y < 0 || at.x >= view.viewWidth || at.y >= view.viewHeight)
    return kNoElement;
  // Down from the root: the last child whose box holds the point is on top.
  ElementId found = 0;
  for (bool deeper = true; deeper;) {
    deeper = false;
    const DomNode &node = tree_[found];
    if (node.Is("select")) {
      if (!IsListBox(node)) break;
      const Rect box = BoxOf(found);
      const std::int32_t row = ListFrameOf(found).RowAt(at.x - box.left, at.y - box.top);
      if (row >= 0) found = OptionsOf(tree_, found)[static_cast<std::size_t>(row)];
      break;
    }
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
      if (tree_[*child].isText || Laid().invisible[static_cast<std::size_t>(*child)] || !BoxOf(*child).Contains(at))
        continue;
      found = *child;
      deeper = true;
      break;
    }
  }
  return found;
}

// Keeps scrollTop between 0 and the list's greatest scroll: with a greatest of 96, 400 becomes 96.
// Observers are told even if the position stays the same.
void PageModel::ScrollTo(ElementId element, std::int32_t scrollTop) {
  if (!tree_.IsElement(element) || !tree_[element].Is("select") || !IsListBox(tree_[element])) return;
  const std::int32_t most = ListFrameOf(element).MaxScroll();
  tree_[element].state.scrollTop = std::clamp(scrollTop, 0, most);
  Changed();
}

void PageModel::Focus(ElementId element) {
  if (!tree_.IsElement(element) || element == focus_) return;
  const ElementId left = focus_;
  CommitValue();
  focus_ = element;
  valueAtFocus_ = tree_[element].state.value;
  if (left != kNoElement) DispatchEvent(left, "blur");
  DispatchEvent(element, "focus");
}

void PageModel::Blur() {
  if (focus_ == kNoElement) return;
  const ElementId left = focus_;
  CommitValue();
  focus_ = kNoElement;
  DispatchEvent(left, "blur");
}

std::vector<ElementId> PageModel::ElementsInOrder() const {
  std::vector<ElementId> order;
  if (tree_.nodes.empty()) return order;
  std::vector<ElementId> pending{0};
  while (!pending.empty()) {
    const ElementId next = pending.back();
    pending.pop_back();
    if (tree_[next].isText) continue;
    order.push_back(next);
    pending.insert(pending.end(), tree_[next].children.rbegin(), tree_[next].children.rend());
  }
  return order;
}

void PageModel::Navigate(const WString &target) {
  React(options_.delays.unload, [target](PageModel &page) { page.Unload(target); });
}

void PageModel::ScriptFailed(PageScriptError error) {
  if (!options_.scriptErrors) return;
  if (OnScriptThread()) {
    notices_.push_back([this, error] { options_.scriptErrors(error); });
    return;
  }
  options_.scriptErrors(error);
}

void PageModel::CommitValue() {
  if (!tree_.IsElement(focus_) || !IsTextBox(tree_[focus_]) || tree_[focus_].state.value == valueAtFocus_)
    return;
  valueAtFocus_ = tree_[focus_].state.value;
  DispatchEvent(focus_, "change");
}

void PageModel::Activate(ElementId element, ElementId clicked) {
  if (gone_ || !tree_.IsElement(element) || IsDisabled(tree_, element)) return;
  if (clicked == kNoElement) clicked = element;
  const DomNode &node = tree_[element];
  if (IsCheckable(node)) {
    // The box changes before its click is told, and changes back when a
    // handler prevents the click, as in a browser.
    const std::vector<std::pair<ElementId, bool>> before = CheckedStates(tree_, element);
    SetChecked(tree_, element, InputType(node) == u"radio" ? true : !node.state.checked);
    Changed();
    if (!DispatchEvent(clicked, "click")) {
      for (const auto &[box, checked] : before) tree_[box].state.checked = checked;
      Changed();
      return;
    }
    if (before != CheckedStates(tree_, element)) {
      DispatchEvent(element, "input");
      DispatchEvent(element, "change");
    }
  } else {
    if (!DispatchEvent(clicked, "click")) return;
    // The handlers may have grown the tree: the node is read anew.
    const DomNode &clickedNode = tree_[element];
    if (clickedNode.Is("label")) {
      const ElementId target = LabelledControl(tree_, element);
      if (target != kNoElement) Activate(target);
    }
    if (IsButtonLike(clickedNode) && ButtonType(clickedNode) == u"submit")
      if (const ElementId form = FormOf(tree_, element); form != kNoElement) DispatchEvent(form, "submit");
  }
  // A dialog or an unload comes from the element or the nearest ancestor that
  // asks for one; a submit button's form goes to its action.
  // The handlers may have grown the tree: the node is read anew.
  const DomNode &activated = tree_[element];
  const bool submits = (activated.Is("button") && ButtonType(activated) == u"submit") ||
                       (activated.Is("input") && InputType(activated) == u"submit");
  for (ElementId id = element; id != kNoElement; id = tree_[id].parent) {
    const DomNode &asking = tree_[id];
    if (const WString *kind = asking.Attribute("data-dialog")) {
      static constexpr std::pair<std::u16string_view, DialogKind> kKinds[] = {
          {u"alert", DialogKind::kAlert},
          {u"confirm", DialogKind::kConfirm},
          {u"prompt", DialogKind::kPrompt},
          {u"login", DialogKind::kLogin}};
      for (const auto &[name, value] : kKinds) {
        if (*kind != name) continue;
        const WString *message = asking.Attribute("data-message");
        const WString *initial = asking.Attribute("data-value");
        React(options_.delays.dialog,
              [dialogKind = value, m = message ? *message : WString(),
               v = initial ? *initial : WString()](PageModel &page) { page.OpenDialog(dialogKind, m, v); });
      }
      return;
    }
    const WString *unloads = asking.Attribute("data-unloads");
    const WString *href = asking.Is("a")                 ? asking.Attribute("href")
                          : asking.Is("form") && submits ? asking.Attribute("action")
                                                         : nullptr;
    if ((unloads && *unloads != u"false") || (href && !unloads)) {
      React(options_.delays.unload,
            [target = href ? *href : WString()](PageModel &page) { page.Unload(target); });
      return;
    }
    if (unloads) return;  // data-unloads="false" keeps the page
  }
}

void PageModel::OpenDialog(DialogKind kind, qx::com::WStringView message, qx::com::WStringView value) {
  if (gone_) return;
  dialogs_.Open(kind, message, value);
  Tell([](PageObserver &o) { o.DialogOpened(); });
}

void PageModel::CloseDialog(bool accept) {
  if (!dialogs_.Close(accept)) return;
  Tell([](PageObserver &o) { o.DialogClosed(); });
  if (scripts_) scripts_->DialogClosed();
  FlushNotices();
}

void PageModel::Unload(const WString &target) {
  if (gone_) return;
  popup_.reset();
  dialogs_.Dismiss();
  gone_ = true;
  Tell([target](PageObserver &o) { o.Unloaded(target); });
}

void PageModel::Drop() {
  gone_ = true;
  observers_.clear();
  scripts_.reset();
}

void PageModel::RemoveObserver(PageObserver &observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

IDispatch *PageModel::CachedObject(ElementId element) const {
  return tree_.Valid(element) ? objects_[static_cast<std::size_t>(element)] : nullptr;
}

void PageModel::CacheObject(ElementId element, IDispatch *object) {
  if (tree_.Valid(element)) objects_[static_cast<std::size_t>(element)] = object;
}

DWORD PageModel::AnswerWait(std::size_t inputs) const {
  if (options_.delays.answer) return options_.delays.answer * static_cast<DWORD>(inputs);
  const auto queued = static_cast<std::int32_t>(queueEnd_ - GetTickCount());
  return queued > 0 ? static_cast<DWORD>(queued) : 0;
}

void PageModel::React(unsigned delay, std::function<void(PageModel &)> reaction) {
  const DWORD now = GetTickCount();
  const DWORD start = static_cast<std::int32_t>(queueEnd_ - now) > 0 ? queueEnd_ : now;
  queueEnd_ = start + delay;
  qx::platform::ScheduleAt(queueEnd_, [page = weak_from_this(), reaction = std::move(reaction)] {
    if (const std::shared_ptr<PageModel> alive = page.lock(); alive && !alive->gone_)
      // The task may wait on the scripts' thread for a dialog: it holds what it needs.
      alive->RunPageTask([model = alive.get(), reaction] {
        if (!model->gone_) reaction(*model);
      });
  });
}

}  // namespace qx::host::engine::builtin
