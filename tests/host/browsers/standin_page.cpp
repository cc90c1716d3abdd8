/*
 * Plays a page that has one drop-down select and, while popup_ holds a value, its open list. Click
 * opens or closes the list, Keys moves its highlight or closes it, and ClickPopup picks a row.
 * Each of them changes popup_ or selected_ before Tell notifies the observers, so an observer that
 * reads the page back sees the new state. Placement matters when the list opens, because the list
 * takes its screen position from it at that moment.
 */
#include "standin_page.h"

#include "host/engine/key_text.h"

namespace browsers_test {

std::optional<Rect> StandInPage::ElementRect(ElementId element) {
  return element == 0 ? std::optional<Rect>(kSelect) : std::nullopt;
}

void StandInPage::Click(const MouseInput &input) {
  // With the list open, a click anywhere on the page only closes it, even on the select itself;
  // reopening takes a second click.
  if (popup_) {
    Close();
    return;
  }
  if (!kSelect.Contains(input.at)) return;
  const Point origin = placement_.viewOrigin;
  // The list lives in screen coordinates: with viewOrigin (100, 200), the select {20, 30, 140, 52}
  // anchors it at {120, 230, 240, 252}.
  popup_.emplace(0, kSelect.Moved(origin.x, origin.y), placement_.screen, items_, selected_);
  Tell([](PageObserver &o) { o.PopupOpened(); });
}

void StandInPage::Keys(qx::com::WStringView keyText) {
  for (const KeyStroke &stroke : ParseKeyText(keyText)) {
    // Asked again for each keystroke, since "[Esc][Down]" closes the list at the first one and the
    // rest must not touch an empty popup_.
    if (!popup_) return;
    if (stroke.key == NamedKey::kEscape) {
      Close();
    } else if (stroke.key == NamedKey::kDown || stroke.key == NamedKey::kUp) {
      const int next = popup_->NextEnabled(stroke.key == NamedKey::kDown ? 1 : -1);
      // A negative index means no enabled row lies that way: the selection stays, no observer
      // hears of it, and the next keystroke is still handled.
      if (next < 0) continue;
      popup_->Highlight(next);
      selected_ = next;
      Tell([](PageObserver &o) { o.PopupChanged(); });
    }
  }
}

std::optional<PopupState> StandInPage::Popup() const {
  return popup_ ? std::optional<PopupState>(popup_->State()) : std::nullopt;
}

void StandInPage::ClickPopup(Point at) {
  if (!popup_) return;
  const int item = popup_->ItemAt(at);
  // A row that can't be picked leaves the list open and the selection as it was.
  if (!popup_->Enabled(item)) return;
  selected_ = item;
  Close();
}

void StandInPage::Close() {
  popup_.reset();
  Tell([](PageObserver &o) { o.PopupClosed(); });
}

qx::host::render::Picture StandInPage::Capture(const Rect &area, const qx::host::render::Palette &colours) {
  qx::host::render::Picture picture(area.Width(), area.Height(), colours.window);
  // From page to picture coordinates: for an area that starts at (10, 10), the frame is drawn at
  // {10, 20, 130, 42}.
  const Rect box = kSelect.Moved(-area.left, -area.top);
  picture.Frame({box.left, box.top, box.right, box.bottom}, colours.border);
  return picture;
}

qx::host::render::Picture StandInPage::CapturePopup(const qx::host::render::Palette &colours) {
  return popup_ ? popup_->Draw(colours) : qx::host::render::Picture();
}

}  // namespace browsers_test
