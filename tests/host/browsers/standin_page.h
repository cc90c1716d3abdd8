// A page without a parser, for the windows of the desktop on every system:
// one drop-down select at a fixed place whose pop-up list (the engine's
// PopupList) opens on a click, moves its highlight with "[Down]" and
// "[Up]", picks with a click on a row and closes with "[Esc]". Its
// reactions come at once; it has no DOM.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "host/engine/engine.h"
#include "host/engine/popup_list.h"

namespace browsers_test {

using namespace qx::host::engine;

class StandInPage : public Page {
 public:
  static constexpr Rect kSelect{20, 30, 140, 52};  // page coordinates

  explicit StandInPage(std::vector<PopupList::Item> items) : items_(std::move(items)) {}

  int Selected() const { return selected_; }

  void AddObserver(PageObserver &observer) override { observers_.push_back(&observer); }
  void RemoveObserver(PageObserver &observer) override { std::erase(observers_, &observer); }
  void Place(const Placement &placement) override { placement_ = placement; }
  const Placement &Placed() const override { return placement_; }
  qx::com::ComPtr<IDispatch> Document() override { return nullptr; }
  std::vector<ElementEntry> Elements() override { return {}; }
  bool Unloaded() const override { return false; }
  std::optional<Rect> ElementRect(ElementId element) override;
  ElementId ElementAt(Point at) override { return kSelect.Contains(at) ? 0 : kNoElement; }
  void ScrollTo(ElementId, std::int32_t) override {}
  void BringIntoView(ElementId) override {}
  std::optional<Rect> ScrollBarOf(ElementId) override { return std::nullopt; }
  void Click(const MouseInput &input) override;
  void Wheel(Point, int) override {}
  void Keys(qx::com::WStringView keyText) override;
  void FocusElement(ElementId) override {}
  ElementId Focused() const override { return 0; }
  std::optional<PopupState> Popup() const override;
  void ClickPopup(Point at) override;
  qx::host::render::Picture Capture(const Rect &area, const qx::host::render::Palette &colours) override;
  qx::host::render::Picture CapturePopup(const qx::host::render::Palette &colours) override;
  void OpenDialog(DialogKind, qx::com::WStringView, qx::com::WStringView) override {}
  const PageDialog *Dialog() const override { return nullptr; }
  void SetDialogValue(qx::com::WStringView) override {}
  void SetDialogUserName(qx::com::WStringView) override {}
  void SetDialogPassword(qx::com::WStringView) override {}
  void CloseDialog(bool) override {}
  const DialogOutcome *LastDialogOutcome() const override { return nullptr; }

 private:
  void Close();
  template <typename Notice>
  void Tell(Notice notice) {
    for (PageObserver *observer : std::vector<PageObserver *>(observers_)) notice(*observer);
  }

  std::vector<PopupList::Item> items_;
  int selected_ = 0;
  Placement placement_;
  std::optional<PopupList> popup_;
  std::vector<PageObserver *> observers_;
};

// An engine whose every page is a stand-in with these items.
class StandInEngine : public Engine {
 public:
  explicit StandInEngine(std::vector<PopupList::Item> items) : items_(std::move(items)) {}
  std::unique_ptr<Page> LoadFile(const std::filesystem::path &, const PageOptions &) override {
    return std::make_unique<StandInPage>(items_);
  }
  std::unique_ptr<Page> LoadHtml(std::string_view, const PageOptions &) override {
    return std::make_unique<StandInPage>(items_);
  }

 private:
  std::vector<PopupList::Item> items_;
};

}  // namespace browsers_test
