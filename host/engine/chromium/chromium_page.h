// A page of the real browser behind the seam: one target of its own, its
// DOM as proxies of the page's objects, rectangles and hit-testing from the
// page's layout, input as the protocol's input events, pictures from
// screenshots. The host's page functions run in a world of their own. The
// browser shows no pop-up list for a single-line select, so the page keeps
// one as the built-in engine does, drawn from the real element's options
// and applied to it as a user's pick is. Input is answered at once: the
// browser answers an input event once its page has handled it, unless the
// page opened a dialog meanwhile; the page's scripts then stand still, no
// call reaches the page, and the dialog is answered with what the test
// filled in when it is closed. An element that asks for a dialog
// (data-dialog) gets one from the host, as on the built-in engine. The
// browser's events (an unload, a dialog, elements added or removed) are read
// before every look at the page and while the clock's Sleep runs; observers
// hear of them there.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/engine/chromium/page_target.h"
#include "host/engine/dialog_state.h"
#include "host/engine/engine.h"
#include "host/engine/key_text.h"
#include "host/engine/popup_list.h"

namespace qx::host::engine::chromium {

class ChromiumPage : public Page {
 public:
  // Loads `url` into a new target; throws PageLoadError.
  static std::unique_ptr<ChromiumPage> Open(std::shared_ptr<DevToolsConnection> connection,
                                            const std::string &url, const PageOptions &options);
  ChromiumPage(std::shared_ptr<DevToolsConnection> connection, std::string targetId, std::string session,
               const PageOptions &options);
  ~ChromiumPage() override;

  void AddObserver(PageObserver &observer) override { observers_.push_back(&observer); }
  void RemoveObserver(PageObserver &observer) override { std::erase(observers_, &observer); }
  void Place(const Placement &placement) override;
  const Placement &Placed() const override { return options_.placement; }

  qx::com::ComPtr<IDispatch> Document() override;
  std::vector<ElementEntry> Elements() override;
  bool Unloaded() const override { return target_->Gone(); }

  std::optional<Rect> ElementRect(ElementId element) override;
  ElementId ElementAt(Point at) override;
  void ScrollTo(ElementId element, std::int32_t scrollTop) override;
  void BringIntoView(ElementId element) override;
  std::optional<Rect> ScrollBarOf(ElementId element) override;

  void Click(const MouseInput &input) override;
  void Wheel(Point at, int notches) override;
  void Keys(qx::com::WStringView keyText) override;
  void FocusElement(ElementId element) override;
  ElementId Focused() const override;
  // The browser has handled an input event when it answers it: nothing is left to wait for.
  DWORD AnswerWait(std::size_t) const override { return 0; }

  std::optional<PopupState> Popup() const override;
  void ClickPopup(Point at) override;

  qx::host::render::Picture Capture(const Rect &area, const qx::host::render::Palette &colours) override;
  qx::host::render::Picture CapturePopup(const qx::host::render::Palette &colours) override;

  void OpenDialog(DialogKind kind, qx::com::WStringView message, qx::com::WStringView value) override;
  const PageDialog *Dialog() const override { return dialogs_.Current(); }
  void SetDialogValue(qx::com::WStringView value) override { dialogs_.SetValue(value); }
  void SetDialogUserName(qx::com::WStringView userName) override { dialogs_.SetUserName(userName); }
  void SetDialogPassword(qx::com::WStringView password) override { dialogs_.SetPassword(password); }
  void CloseDialog(bool accept) override;
  const DialogOutcome *LastDialogOutcome() const override { return dialogs_.LastOutcome(); }

 private:
  void WaitForLoad(const std::string &url);
  // Waits for the page to stand complete and makes the host's world of it;
  // false when a dialog holds it first or the time limit passed.
  bool FinishLoad();
  nlohmann::json ViewSize() const;  // the view's metrics as the protocol takes them
  void SetViewSize();
  // Answers input; a page gone meanwhile is left alone.
  void React(const std::function<void(ChromiumPage &)> &reaction);
  void KeepReadingEvents();
  void ReadEvents();
  void Unload(const std::string &to);
  void DialogFromPage(const nlohmann::json &opening);
  // A dialog the browser shows (`fromBrowser`) or one an element asked the host for.
  void ShowDialog(DialogKind kind, const qx::com::WString &message, const qx::com::WString &value,
                  bool fromBrowser);
  // Reads what the input led to: a dialog, a change.
  void AfterInput();
  template <typename Notice>
  void Tell(Notice notice);
  template <typename Notice>
  void TellAtNextSleep(bool ChromiumPage::*pending, Notice notice);
  void Changed();
  void ElementsChanged();

  void Press(const MouseInput &input);
  // False when a dialog the page opened held the event.
  bool Mouse(const char *type, Point at, const MouseInput &input, int clickCount);
  void Key(const KeyStroke &stroke);
  void KeyToPopup(const KeyStroke &stroke);
  void OpenPopupFor(ElementId select);
  void ClosePopup();
  void Pick(int index);
  // A registry call whose answer is its value.
  nlohmann::json Ask(const char *function, nlohmann::json arguments) const;

  std::shared_ptr<DevToolsConnection> connection_;
  std::string targetId_;
  std::shared_ptr<PageTarget> target_;
  PageOptions options_;
  int context_ = -1;  // the page's execution context, once loaded
  bool loaded_ = false;
  bool unreachable_ = false;    // the browser shows its error page instead
  bool viewSizeStale_ = false;  // placed anew while a dialog held the load
  std::string requested_;  // where the page last asked to go
  std::optional<PopupList> popup_;
  int pickedAtOpen_ = -1;
  DialogState dialogs_;
  bool pageDialog_ = false;  // raised by the page, not by the host
  int modifiers_ = 0;
  bool changePending_ = false;
  bool elementsChangePending_ = false;
  std::vector<PageObserver *> observers_;
  // Reactions run only while this lives.
  std::shared_ptr<ChromiumPage *> alive_ = std::make_shared<ChromiumPage *>(this);
};

}  // namespace qx::host::engine::chromium
