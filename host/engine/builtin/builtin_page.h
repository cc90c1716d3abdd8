// A built-in page behind the seam: the page model, its dispatch objects and
// its pictures.
#pragma once
#include <memory>

#include "host/engine/builtin/page_model.h"
#include "host/engine/page.h"

namespace qx::host::engine::builtin {

// Mostly a thin forwarder: the state lives in the model, and the methods defined out of line are
// those that build objects, rectangles or pictures from it.
class BuiltinPage : public Page {
 public:
  // The model must not be null: neither the forwards nor the destructor check it.
  explicit BuiltinPage(std::shared_ptr<PageModel> model) : model_(std::move(model)) {}
  ~BuiltinPage() override;

  void AddObserver(PageObserver &observer) override { model_->AddObserver(observer); }
  void RemoveObserver(PageObserver &observer) override { model_->RemoveObserver(observer); }
  void Place(const Placement &placement) override { model_->Place(placement); }
  // Refers to the model's own placement, so don't keep the reference beyond the page.
  const Placement &Placed() const override { return model_->Placed(); }

  qx::com::ComPtr<IDispatch> Document() override;
  std::vector<ElementEntry> Elements() override;
  // Reads the same flag as DomObject::Disconnected, so the page counts as unloaded exactly when
  // its document and window objects start to answer RPC_E_DISCONNECTED.
  bool Unloaded() const override { return model_->Gone(); }

  std::optional<Rect> ElementRect(ElementId element) override;
  ElementId ElementAt(Point at) override { return model_->ElementAt(at); }
  void ScrollTo(ElementId element, std::int32_t scrollTop) override { model_->ScrollTo(element, scrollTop); }
  void BringIntoView(ElementId element) override { model_->BringIntoView(element); }
  std::optional<Rect> ScrollBarOf(ElementId element) override;

  void Click(const MouseInput &input) override { model_->Click(input); }
  void Wheel(Point at, int notches) override { model_->Wheel(at, notches); }
  void Keys(qx::com::WStringView keyText) override { model_->Keys(keyText); }
  // Focus goes through RunPageTask, as it does for a script's focus(). The task captures a plain
  // pointer and relies on the model outliving it.
  void FocusElement(ElementId element) override {
    model_->RunPageTask([model = model_.get(), element] { model->Focus(element); });
  }
  ElementId Focused() const override { return model_->Focused(); }
  DWORD AnswerWait(std::size_t inputs) const override { return model_->AnswerWait(inputs); }

  std::optional<PopupState> Popup() const override { return model_->Popup(); }
  void ClickPopup(Point at) override { model_->ClickPopup(at); }

  qx::host::render::Picture Capture(const Rect &area, const qx::host::render::Palette &colours) override;
  qx::host::render::Picture CapturePopup(const qx::host::render::Palette &colours) override;

  void OpenDialog(DialogKind kind, qx::com::WStringView message, qx::com::WStringView value) override {
    model_->OpenDialog(kind, message, value);
  }
  // The pointer leads into the model's dialog state and is not the caller's to free; the same
  // holds for LastDialogOutcome.
  const PageDialog *Dialog() const override { return model_->Dialogs().Current(); }
  void SetDialogValue(qx::com::WStringView value) override { model_->Dialogs().SetValue(value); }
  void SetDialogUserName(qx::com::WStringView userName) override { model_->Dialogs().SetUserName(userName); }
  void SetDialogPassword(qx::com::WStringView password) override { model_->Dialogs().SetPassword(password); }
  void CloseDialog(bool accept) override { model_->CloseDialog(accept); }
  const DialogOutcome *LastDialogOutcome() const override { return model_->Dialogs().LastOutcome(); }

 private:
  // Shared with each dispatch object made for the page, so it can outlive this class.
  std::shared_ptr<PageModel> model_;
};

}  // namespace qx::host::engine::builtin
