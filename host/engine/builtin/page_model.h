// The state of one built-in page: its tree and layout, focus, the open
// pop-up, the open dialog, and whether it is gone. The dispatch objects and
// the page share it; reactions to input are scheduled on the clock with a
// weak reference, so a page destroyed before they are due is left alone.
#pragma once
#include <algorithm>
#include <filesystem>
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

class PageScripts;

class PageModel : public std::enable_shared_from_this<PageModel> {
 public:
  PageModel(DomTree tree, const PageOptions &options);
  ~PageModel();

  // Runs the page's scripts as a browser does at load, when it has any;
  // `folder` is where its "src" scripts may come from (none for a page made
  // from text), `name` what their errors name, `address` the page's
  // location. Throws PageLoadError when a script ran past its limits.
  void StartScripts(const std::filesystem::path *folder, const qx::com::WString &name,
                    const qx::com::WString &address);

  DomTree &Tree() { return tree_; }
  const DomTree &Tree() const { return tree_; }
  Flavour BrowserFlavour() const { return options_.flavour; }
  const Placement &Placed() const { return options_.placement; }
  void Place(const Placement &placement);
  bool Gone() const { return gone_; }
  const Layout &Laid() const;

  // View coordinates (the page scrolled); options of list boxes by their rows.
  Rect BoxOf(ElementId element) const;
  // How far the page is scrolled down; a page taller than its view scrolls.
  std::int32_t PageScrollTop() const { return pageScrollTop_; }
  void BringIntoView(ElementId element);
  ElementId ElementAt(Point at) const;
  void ScrollTo(ElementId element, std::int32_t scrollTop);
  qx::host::render::ListFrame ListFrameOf(ElementId select) const;

  // Activation by element.click() or a user's click (on `clicked`, inside
  // the element): the click told to the page's scripts, then, unless they
  // prevent it, toggles, picks, unloads.
  void Activate(ElementId element, ElementId clicked = kNoElement);
  void Focus(ElementId element);
  void Blur();  // nothing keeps the focus
  ElementId Focused() const { return focus_; }
  // The elements in the document, parents before children, in document order.
  std::vector<ElementId> ElementsInOrder() const;
  // A page's script goes elsewhere (location.href): the page unloads, as by a link.
  void Navigate(const qx::com::WString &target);
  // A page's script failed: the page's options hear of it on the driver's thread.
  void ScriptFailed(PageScriptError error);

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

  // The edits a page's scripts make, each answering for the layout and for
  // telling the observers: ElementsChanged when elements came, went or
  // changed what they are, ContentChanged otherwise. A node made here is
  // outside the document until it is inserted.
  ElementId CreateElement(std::string_view tag);
  ElementId CreateText(qx::com::WStringView text);
  // Moves `child` (out of wherever it is) into `parent`, before `before`
  // (kNoElement: at the end).
  void InsertChild(ElementId parent, ElementId child, ElementId before);
  void DetachNode(ElementId node);
  // The children replaced by the nodes of the markup, or by one text.
  void ReplaceChildrenWithHtml(ElementId parent, std::string_view utf8);
  void ReplaceChildrenWithText(ElementId parent, qx::com::WStringView text);
  void SetAttribute(ElementId element, std::string_view name, qx::com::WStringView value);
  void RemoveAttribute(ElementId element, std::string_view name);

  // The caller is the page's own script.
  bool OnScriptThread() const;
  // Runs a task that may enter the page's scripts: on their own thread when
  // the page has scripts (a dialog they open waits there for its answer),
  // at once otherwise.
  void RunPageTask(std::function<void()> task);
  // Tells the page's scripts of an event at `target`; answers false when a
  // handler prevented its default action. Without scripts nothing is told.
  bool DispatchEvent(ElementId target, std::string_view type, qx::com::WStringView key = {});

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
  // A notice raised on the scripts' thread is told later: it must hold
  // what it tells by value.
  template <typename Notice>
  void Tell(Notice notice) {
    if (OnScriptThread()) {
      notices_.push_back([this, notice] { Tell(notice); });
      return;
    }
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
  void UserClick(ElementId hit, ElementId target, bool left);
  void KeyAction(const KeyStroke &stroke);
  void SelectionChanged(ElementId select);  // input and change
  // A text box's value is committed (change) when it loses the focus or
  // takes Enter, if it differs from what it was when it got the focus.
  void CommitValue();
  void TreeEdited(bool elements);
  void FlushNotices();
  void KeyToSelect(ElementId select, int step);
  void Type(ElementId box, const KeyStroke &stroke);
  void ScrollPage(std::int32_t top);

  DomTree tree_;
  PageOptions options_;
  mutable Layout layout_;
  mutable bool layoutStale_ = false;
  std::int32_t pageScrollTop_ = 0;
  ElementId focus_ = kNoElement;
  ElementId anchor_ = kNoElement;  // where a Shift click range starts
  std::optional<PopupList> popup_;
  int selectedAtOpen_ = -1;  // the open pop-up's select's choice when it opened
  DialogState dialogs_;
  bool gone_ = false;
  DWORD queueEnd_ = 0;
  std::vector<PageObserver *> observers_;
  std::vector<IDispatch *> objects_;  // not counted: an object clears its entry when it goes
  qx::com::WString valueAtFocus_;
  // Notices raised on the scripts' thread, told on the driver's once it has
  // the turn again.
  std::vector<std::function<void()>> notices_;
  std::unique_ptr<PageScripts> scripts_;
};

}  // namespace qx::host::engine::builtin
