// The state of one built-in page: its tree and layout, focus, the open
// pop-up, the open dialog, and whether it is gone. The dispatch objects and
// the page share it; reactions to input are scheduled on the clock with a
// weak reference, so a page destroyed before they are due is left alone.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/engine/builtin/dom_tree.h"
#include "host/engine/builtin/layout.h"
#include "host/engine/dialog_state.h"
#include "host/engine/engine.h"
#include "host/engine/key_text.h"
#include "host/engine/popup_list.h"
#include "host/render/list_picture.h"

namespace qx::host::engine::builtin {

class PageModel : public std::enable_shared_from_this<PageModel> {
 public:
  PageModel(DomTree tree, const PageOptions &options);

  DomTree &Tree() { return tree_; }
  const DomTree &Tree() const { return tree_; }
  Flavour BrowserFlavour() const { return options_.flavour; }
  const Placement &Placed() const { return options_.placement; }
  void Place(const Placement &placement);
  bool Gone() const { return gone_; }
  const Layout &Laid() const { return layout_; }

  // Page coordinates; options of list boxes by their rows.
  Rect BoxOf(ElementId element) const;
  ElementId ElementAt(Point at) const;
  void ScrollTo(ElementId element, std::int32_t scrollTop);
  qx::host::render::ListFrame ListFrameOf(ElementId select) const;

  // Activation by element.click() or a user's click: toggles, picks, unloads.
  void Activate(ElementId element);
  void Focus(ElementId element);
  ElementId Focused() const { return focus_; }

  // Input, each answered after its delay.
  void Click(const MouseInput &input);
  void Wheel(Point at, int notches);
  void Keys(qx::com::WStringView keyText);
  void ClickPopup(Point at);
  // The page's answer time for that many inputs, or, when it has none, the
  // time until every reaction queued so far has run.
  DWORD AnswerWait(std::size_t inputs) const;

  // A script wrote the selection: an open pop-up's highlight follows it, as
  // a browser's does.
  void SelectionWritten(ElementId select);
  // An element's state changed (by a user or a script): observers hear of it.
  void Changed() {
    Tell([](PageObserver &o) { o.ContentChanged(); });
  }

  std::optional<PopupState> Popup() const;
  const PopupList *OpenList() const { return popup_ ? &*popup_ : nullptr; }

  void OpenDialog(DialogKind kind, qx::com::WStringView message, qx::com::WStringView value);
  DialogState &Dialogs() { return dialogs_; }
  void CloseDialog(bool accept);

  // Ends the page at once: every object answers RPC_E_DISCONNECTED.
  void Unload(const qx::com::WString &target);
  // The same without telling anyone: the page itself is being destroyed.
  void Drop();

  void AddObserver(PageObserver &observer) { observers_.push_back(&observer); }
  void RemoveObserver(PageObserver &observer);

  // The dispatch object of an element while one lives, for identity.
  IDispatch *CachedObject(ElementId element) const;
  void CacheObject(ElementId element, IDispatch *object);

 private:
  // Runs the reaction after `delay` ms, and after every reaction scheduled
  // before it, as an input queue does.
  void React(unsigned delay, std::function<void(PageModel &)> reaction);
  template <typename Notice>
  void Tell(Notice notice) {
    const std::vector<PageObserver *> observers = observers_;  // an observer may leave while told
    for (PageObserver *observer : observers)
      if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) notice(*observer);
  }

  void ClickListBox(ElementId select, ElementId option, Modifiers modifiers);
  void OpenPopupFor(ElementId select);
  void ClosePopup();
  void MovePopupHighlight(int step);
  void PickFromPopup(int index);
  void KeyToFocused(const KeyStroke &stroke);
  void KeyToSelect(ElementId select, int step);
  void Type(ElementId box, const KeyStroke &stroke);

  DomTree tree_;
  PageOptions options_;
  Layout layout_;
  ElementId focus_ = kNoElement;
  ElementId anchor_ = kNoElement;  // where a Shift click range starts
  std::optional<PopupList> popup_;
  DialogState dialogs_;
  bool gone_ = false;
  DWORD queueEnd_ = 0;
  std::vector<PageObserver *> observers_;
  std::vector<IDispatch *> objects_;  // not counted: an object clears its entry when it goes
};

}  // namespace qx::host::engine::builtin
