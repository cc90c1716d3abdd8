#include "host/engine/builtin/page_model.h"

#include <qxwin/clock.h>

#include <algorithm>

#include "host/engine/builtin/form_controls.h"

namespace qx::host::engine::builtin {

using qx::com::WString;

namespace {

bool IsLabelable(const DomNode &node) {
  return node.Is("input") || node.Is("select") || node.Is("textarea") || node.Is("button");
}

// The control a label stands for: the one its "for" names, or else the first
// one inside it.
ElementId LabelledControl(const DomTree &tree, ElementId label) {
  if (const WString *id = tree[label].Attribute("for")) {
    for (std::size_t i = 0; i < tree.nodes.size(); ++i)
      if (const WString *own = tree.nodes[i].Attribute("id"); own && *own == *id)
        return IsLabelable(tree.nodes[i]) ? static_cast<ElementId>(i) : kNoElement;
    return kNoElement;
  }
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

PageModel::PageModel(DomTree tree, const PageOptions &options)
    : tree_(std::move(tree)), options_(options), layout_(LayOut(tree_, options.placement.viewWidth)) {
  objects_.resize(tree_.nodes.size(), nullptr);
}

void PageModel::Place(const Placement &placement) {
  const bool relayout = placement.viewWidth != options_.placement.viewWidth;
  options_.placement = placement;
  if (relayout) layout_ = LayOut(tree_, placement.viewWidth);
}

Rect PageModel::BoxOf(ElementId element) const {
  if (!tree_.Valid(element)) return {};
  const ElementId select = SelectOf(tree_, element);
  if (select == kNoElement) return layout_.boxes[static_cast<std::size_t>(element)];
  const Rect box = layout_.boxes[static_cast<std::size_t>(select)];
  if (box.Empty() || !IsListBox(tree_[select])) return {};
  const auto row = ListBoxFrame(tree_, select, box).Row(OptionIndex(tree_, element));
  return Rect{row.left, row.top, row.right, row.bottom}.Moved(box.left, box.top);
}

qx::host::render::ListFrame PageModel::ListFrameOf(ElementId select) const {
  return ListBoxFrame(tree_, select, layout_.boxes[static_cast<std::size_t>(select)]);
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
      const Rect box = layout_.boxes[static_cast<std::size_t>(found)];
      const std::int32_t row = ListFrameOf(found).RowAt(at.x - box.left, at.y - box.top);
      if (row >= 0) found = OptionsOf(tree_, found)[static_cast<std::size_t>(row)];
      break;
    }
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
      if (tree_[*child].isText || !layout_.boxes[static_cast<std::size_t>(*child)].Contains(at)) continue;
      found = *child;
      deeper = true;
      break;
    }
  }
  return found;
}

void PageModel::ScrollTo(ElementId element, std::int32_t scrollTop) {
  if (!tree_.IsElement(element) || !tree_[element].Is("select") || !IsListBox(tree_[element])) return;
  const std::int32_t most = ListFrameOf(element).MaxScroll();
  tree_[element].state.scrollTop = std::clamp(scrollTop, 0, most);
  Changed();
}

void PageModel::Focus(ElementId element) {
  if (tree_.IsElement(element)) focus_ = element;
}

void PageModel::Activate(ElementId element) {
  if (gone_ || !tree_.IsElement(element) || IsDisabled(tree_, element)) return;
  const DomNode &node = tree_[element];
  if (IsCheckable(node)) {
    SetChecked(tree_, element, InputType(node) == u"radio" ? true : !node.state.checked);
    Changed();
  }
  if (node.Is("label")) {
    const ElementId target = LabelledControl(tree_, element);
    if (target != kNoElement) Activate(target);
  }
  // A dialog or an unload comes from the element or the nearest ancestor that asks for one.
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
    const WString *href = asking.Is("a") ? asking.Attribute("href") : nullptr;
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
  if (dialogs_.Close(accept)) Tell([](PageObserver &o) { o.DialogClosed(); });
}

void PageModel::Unload(const WString &target) {
  if (gone_) return;
  popup_.reset();
  dialogs_.Dismiss();
  gone_ = true;
  Tell([&target](PageObserver &o) { o.Unloaded(target); });
}

void PageModel::Drop() {
  gone_ = true;
  observers_.clear();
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
    if (const std::shared_ptr<PageModel> alive = page.lock(); alive && !alive->gone_) reaction(*alive);
  });
}

}  // namespace qx::host::engine::builtin
