// How a built-in page answers input: the pop-up of a single-line select,
// list box clicks, check boxes and radio buttons, typing, the wheel.
#include <algorithm>

#include "host/engine/builtin/form_controls.h"
#include "host/engine/builtin/page_model.h"

namespace qx::host::engine::builtin {
namespace {

constexpr int kRowsPerNotch = 3;
constexpr std::int32_t kPagePixelsPerNotch = 100;  // a page taller than its view, as a browser scrolls it

// The control a press on `element` reaches: the element or the nearest
// ancestor that reacts to clicks.
ElementId ClickTarget(const DomTree &tree, ElementId element) {
  // The walk starts at the element itself, so a check box inside a label is its own target and the
  // label is not reached.
  for (ElementId id = element; id != kNoElement; id = tree[id].parent) {
    const DomNode &node = tree[id];
    if (node.Is("input") || node.Is("select") || node.Is("button") || node.Is("textarea") || node.Is("a") ||
        node.Is("label") || node.Has("data-unloads") || node.Has("data-dialog"))
      return id;
  }
  // With nothing clickable above, the pressed element stays the target: it takes the focus, and
  // Activate still finds it.
  return element;
}

// The key as a page's script reads it (KeyboardEvent.key).
qx::com::WString KeyName(const KeyStroke &stroke) {
  switch (stroke.key) {
    case NamedKey::kNone:
      return qx::com::WString(1, stroke.character);
    case NamedKey::kDown:
      return u"ArrowDown";
    case NamedKey::kUp:
      return u"ArrowUp";
    case NamedKey::kLeft:
      return u"ArrowLeft";
    case NamedKey::kRight:
      return u"ArrowRight";
    case NamedKey::kHome:
      return u"Home";
    case NamedKey::kEnd:
      return u"End";
    case NamedKey::kEnter:
      return u"Enter";
    case NamedKey::kEscape:
      return u"Escape";
    case NamedKey::kTab:
      return u"Tab";
    case NamedKey::kBackspace:
      return u"Backspace";
  }
  return {};
}

// The next enabled option from `from` in the direction of `step`, or -1.
int NextEnabled(const DomTree &tree, const std::vector<ElementId> &options, int from, int step) {
  // `from` itself is not tried, so -1 with step 1 starts at the first option. With option 2 of
  // 0..3 disabled, going down from 1 gives 3; from 3 the loop ends at once and the answer is -1,
  // without wrapping round.
  for (int i = from + step; i >= 0 && i < static_cast<int>(options.size()); i += step)
    if (!IsDisabled(tree, options[static_cast<std::size_t>(i)])) return i;
  return -1;
}

}  // namespace

void PageModel::Click(const MouseInput &input) {
  if (gone_ || dialogs_.IsOpen()) return;
  const int presses = input.doubleClick ? 2 : 1;
  for (int press = 0; press < presses; ++press) {
    if (popup_ || press > 0) {
      // A press outside an open pop-up only closes it.
      React(options_.delays.popupClose, [input](PageModel &page) {
        if (page.popup_) {
          page.ClosePopup();
          return;
        }
        page.Click({input.at, input.button, false, input.modifiers});
      });
      continue;
    }
    const ElementId hit = ElementAt(input.at);
    if (hit == kNoElement) continue;
    const ElementId target = ClickTarget(tree_, hit);
    const DomNode &node = tree_[target];
    const bool left = input.button == MouseButton::kLeft;
    if (node.Is("select")) {
      if (IsDisabled(tree_, target)) continue;
      if (IsListBox(node)) {
        React(options_.delays.selection, [target, hit, left, input](PageModel &page) {
          page.Focus(target);
          if (left && hit != target) page.ClickListBox(target, hit, input.modifiers);
        });
      } else if (left) {
        React(options_.delays.popupOpen, [target](PageModel &page) {
          page.Focus(target);
          page.OpenPopupFor(target);
        });
      }
      continue;
    }
    React(options_.delays.toggle,
          [hit, target, left](PageModel &page) { page.UserClick(hit, target, left); });
  }
}

// A browser's order: the press, the focus, the release, the click.
void PageModel::UserClick(ElementId hit, ElementId target, bool left) {
  DispatchEvent(hit, "mousedown");
  Focus(target);
  DispatchEvent(hit, "mouseup");
  if (left) Activate(target, hit);
}

void PageModel::ClickListBox(ElementId select, ElementId option, Modifiers modifiers) {
  if (IsDisabled(tree_, option)) return;
  const int index = OptionIndex(tree_, option);
  if (!IsMultiple(tree_[select]) || (!modifiers.shift && !modifiers.control)) {
    SelectOnly(tree_, select, index);
    anchor_ = option;
  } else if (modifiers.shift) {
    const int anchor = SelectOf(tree_, anchor_) == select ? OptionIndex(tree_, anchor_) : index;
    const std::vector<ElementId> &options = OptionsOf(tree_, select);
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
      const bool inRange = i >= std::min(anchor, index) && i <= std::max(anchor, index);
      DomNode &each = tree_[options[static_cast<std::size_t>(i)]];
      if (inRange && !IsDisabled(tree_, options[static_cast<std::size_t>(i)]))
        each.state.selected = true;
      else if (!modifiers.control)
        each.state.selected = false;
    }
  } else {
    tree_[option].state.selected = !tree_[option].state.selected;
    anchor_ = option;
  }
  Changed();
  SelectionChanged(select);
}

void PageModel::Wheel(Point at, int notches) {
  if (gone_ || dialogs_.IsOpen() || notches == 0) return;
  for (ElementId id = ElementAt(at); id != kNoElement; id = tree_[id].parent) {
    if (!tree_[id].Is("select") || !IsListBox(tree_[id])) continue;
    React(options_.delays.scrolling, [id, notches](PageModel &page) {
      page.ScrollTo(id, page.tree_[id].state.scrollTop - notches * kRowsPerNotch * kListRowHeight);
    });
    return;
  }
  React(options_.delays.scrolling, [notches](PageModel &page) {
    const std::int32_t before = page.pageScrollTop_;
    page.ScrollPage(before - notches * kPagePixelsPerNotch);
    if (page.pageScrollTop_ != before) page.Changed();
  });
}

void PageModel::OpenPopupFor(ElementId select) {
  std::vector<PopupList::Item> items;
  for (ElementId option : OptionsOf(tree_, select))
    items.push_back({InnerText(tree_, option), IsDisabled(tree_, option)});
  const Placement &view = options_.placement;
  popup_.emplace(select, BoxOf(select).Moved(view.viewOrigin.x, view.viewOrigin.y), view.screen,
                 std::move(items), SelectedIndex(tree_, select));
  selectedAtOpen_ = SelectedIndex(tree_, select);
  Tell([](PageObserver &o) { o.PopupOpened(); });
}

// The page hears of a new choice when the pop-up closes on it, as in a browser.
void PageModel::ClosePopup() {
  if (!popup_) return;
  const ElementId select = popup_->Owner();
  popup_.reset();
  Tell([](PageObserver &o) { o.PopupClosed(); });
  if (SelectedIndex(tree_, select) != selectedAtOpen_) SelectionChanged(select);
}

std::optional<PopupState> PageModel::Popup() const {
  if (!popup_) return std::nullopt;
  return popup_->State();
}

// Needs an open pop-up. The move writes the selection at once, so closing the list later with
// Escape or Tab keeps the new option and does not bring the old one back.
void PageModel::MovePopupHighlight(int step) {
  const int next = popup_->NextEnabled(step);
  if (next < 0) return;
  popup_->Highlight(next);
  SelectOnly(tree_, popup_->Owner(), next);
  Tell([](PageObserver &o) { o.PopupChanged(); });
  Changed();
}

void PageModel::SelectionWritten(ElementId select) {
  if (popup_ && popup_->Owner() == select) {
    popup_->Highlight(SelectedIndex(tree_, select));
    Tell([](PageObserver &o) { o.PopupChanged(); });
  }
}

// Needs an open pop-up. A disabled row changes nothing and leaves the list open. The owner is read
// before ClosePopup, which destroys the list that knows it.
void PageModel::PickFromPopup(int index) {
  if (!popup_->Enabled(index)) return;
  SelectOnly(tree_, popup_->Owner(), index);
  ClosePopup();
  Changed();
}

void PageModel::ClickPopup(Point at) {
  if (gone_ || !popup_) return;
  const int row = popup_->ItemAt(at);
  if (row < 0) return;
  // The row is fixed by the point at the time of the click, but the list may close before the
  // reaction runs, hence the second look at popup_.
  React(options_.delays.selection, [row](PageModel &page) {
    if (page.popup_) page.PickFromPopup(row);
  });
}

void PageModel::Keys(qx::com::WStringView keyText) {
  if (gone_ || dialogs_.IsOpen()) return;
  for (const KeyStroke &stroke : ParseKeyText(keyText)) {
    const unsigned delay = stroke.key == NamedKey::kNone ? options_.delays.typing : options_.delays.selection;
    React(delay, [stroke](PageModel &page) { page.KeyToFocused(stroke); });
  }
}

void PageModel::KeyToFocused(const KeyStroke &stroke) {
  if (popup_) {
    switch (stroke.key) {
      case NamedKey::kDown:
        MovePopupHighlight(1);
        break;
      case NamedKey::kUp:
        MovePopupHighlight(-1);
        break;
      case NamedKey::kEnter:
        PickFromPopup(popup_->Highlighted());
        ClosePopup();
        break;
      case NamedKey::kEscape:
      case NamedKey::kTab:
        ClosePopup();
        break;
      default:
        break;
    }
    return;
  }
  if (!tree_.IsElement(focus_) || IsDisabled(tree_, focus_)) return;
  // The keys told to the page's scripts around what the key does, each
  // handler able to stop it.
  const ElementId focused = focus_;
  const qx::com::WString key = KeyName(stroke);
  if (DispatchEvent(focused, "keydown", key) &&
      (stroke.key != NamedKey::kNone || DispatchEvent(focused, "keypress", key)))
    KeyAction(stroke);
  DispatchEvent(focused, "keyup", key);
}

void PageModel::KeyAction(const KeyStroke &stroke) {
  if (!tree_.IsElement(focus_)) return;
  const DomNode &node = tree_[focus_];
  if (IsTextBox(node) && stroke.key == NamedKey::kEnter) {
    CommitValue();
  } else if (node.Is("select")) {
    if (stroke.key == NamedKey::kDown) KeyToSelect(focus_, 1);
    if (stroke.key == NamedKey::kUp) KeyToSelect(focus_, -1);
  } else if (IsTextBox(node)) {
    Type(focus_, stroke);
  } else if ((IsCheckable(node) || IsButtonLike(node)) && stroke.key == NamedKey::kNone &&
             stroke.character == u' ') {
    Activate(focus_);
  } else if ((IsButtonLike(node) || node.Is("a")) && stroke.key == NamedKey::kEnter) {
    Activate(focus_);
  }
}

void PageModel::KeyToSelect(ElementId select, int step) {
  const std::vector<ElementId> &options = OptionsOf(tree_, select);
  const int next = NextEnabled(tree_, options, SelectedIndex(tree_, select), step);
  if (next < 0) return;
  SelectOnly(tree_, select, next);
  SelectionChanged(select);
  anchor_ = options[static_cast<std::size_t>(next)];
  if (IsListBox(tree_[select])) {
    // Keep the selected row in view.
    const qx::host::render::ListFrame frame = ListFrameOf(select);
    const auto rows = frame.RowsArea();
    const std::int32_t top = next * kListRowHeight;
    std::int32_t scroll = tree_[select].state.scrollTop;
    if (top < scroll) scroll = top;
    if (top + kListRowHeight > scroll + (rows.bottom - rows.top))
      scroll = top + kListRowHeight - (rows.bottom - rows.top);
    ScrollTo(select, scroll);
  }
  Changed();
}

void PageModel::Type(ElementId box, const KeyStroke &stroke) {
  DomNode &node = tree_[box];
  if (node.Has("readonly")) return;
  qx::com::WString &value = node.state.value;
  if (stroke.key == NamedKey::kBackspace) {
    if (!value.empty()) value.pop_back();
  } else if (stroke.key == NamedKey::kNone) {
    // Typed keys stop at the maximum length, as in a browser.
    const std::int32_t most = MaxLength(node);
    if (most >= 0 && static_cast<std::int32_t>(value.size()) >= most) return;
    value += stroke.character;
  } else {
    return;
  }
  Changed();
  DispatchEvent(box, "input");
}

void PageModel::SelectionChanged(ElementId select) {
  DispatchEvent(select, "input");
  DispatchEvent(select, "change");
}

}  // namespace qx::host::engine::builtin
