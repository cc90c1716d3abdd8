/*
 * Answers the calls of a built-in page that need more than a forward to the shared page model.
 * Element ids are checked against the tree before their nodes are read, boxes come from the
 * model's layout, and pictures are drawn from the model on request. The dispatch objects made here
 * share ownership of that model.
 */
#include "host/engine/builtin/builtin_page.h"

#include "host/engine/builtin/dispatch/dom_objects.h"
#include "host/engine/builtin/form_controls.h"
#include "host/engine/builtin/page_pictures.h"

namespace qx::host::engine::builtin {

// Dispatch objects held by a caller keep the model alive after this page, so the model is told
// outright instead of waiting for its last reference to go.
BuiltinPage::~BuiltinPage() { model_->Drop(); }

qx::com::ComPtr<IDispatch> BuiltinPage::Document() { return DocumentObjectFor(model_); }

std::vector<ElementEntry> BuiltinPage::Elements() {
  std::vector<ElementEntry> elements;
  const DomTree &tree = model_->Tree();
  for (ElementId id : model_->ElementsInOrder())
    elements.push_back({id, tree[id].parent, ElementObjectFor(model_, id)});
  return elements;
}

std::optional<Rect> BuiltinPage::ElementRect(ElementId element) {
  if (!model_->Tree().IsElement(element)) return std::nullopt;
  return model_->BoxOf(element);
}

std::optional<Rect> BuiltinPage::ScrollBarOf(ElementId element) {
  const DomTree &tree = model_->Tree();
  if (!tree.IsElement(element) || !tree[element].Is("select") || !IsListBox(tree[element]))
    return std::nullopt;
  const qx::host::render::ListFrame frame = model_->ListFrameOf(element);
  if (!frame.scrollBar) return std::nullopt;
  const qx::host::render::Area bar = frame.ScrollBar();
  const Rect box = model_->BoxOf(element);
  // The frame is measured from the select's own corner, so a bar at left 82, top 1 in a box at 10,
  // 200 is answered as left 92, top 201.
  return Rect{bar.left, bar.top, bar.right, bar.bottom}.Moved(box.left, box.top);
}

qx::host::render::Picture BuiltinPage::Capture(const Rect &area, const qx::host::render::Palette &colours) {
  return DrawPageArea(*model_, area, colours);
}

qx::host::render::Picture BuiltinPage::CapturePopup(const qx::host::render::Palette &colours) {
  return DrawPopup(*model_, colours);
}

}  // namespace qx::host::engine::builtin
