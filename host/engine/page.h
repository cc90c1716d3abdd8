// One loaded page behind the engine seam. Everything above the seam (the
// desktop's windows and pop-ups, nodes, the services) talks to a page only
// through this interface, so it does not matter which engine answers: the
// built-in one or a real browser.
//
// Coordinates are those of the page view's client area unless a name says
// "screen". Reactions to input come later, on the clock (qxwin/clock.h), after
// the delays of the page's options, so a caller waits for them as it waits
// for a browser.
#pragma once
#include <oaidl.h>

#include <optional>
#include <vector>

#include "host/engine/element_id.h"
#include "host/engine/geometry.h"
#include "host/engine/input.h"
#include "host/engine/page_dialog.h"
#include "host/engine/page_observer.h"
#include "host/engine/popup_state.h"
#include "host/render/palette.h"
#include "host/render/picture.h"
#include "qxcom/com_ptr.h"

namespace qx::host::engine {

// Where the page view sits: its client area's top-left corner on the screen,
// its size, and the screen, which decides whether a pop-up opens below an
// element or above it.
struct Placement {
  Point viewOrigin{0, 0};
  std::int32_t viewWidth = 800;
  std::int32_t viewHeight = 600;
  Rect screen{0, 0, 1024, 768};
};

// How long a window takes to answer one click or key before the next input
// is decided on, when its page cannot tell when it has answered.
inline constexpr DWORD kWindowAnswerTime = 50;
inline DWORD WindowAnswerTime(std::size_t inputs) { return kWindowAnswerTime * static_cast<DWORD>(inputs); }

struct ElementEntry {
  ElementId id = kNoElement;
  ElementId parent = kNoElement;  // kNoElement for the root element
  qx::com::ComPtr<IDispatch> object;
};

class Page {
 public:
  virtual ~Page() = default;

  virtual void AddObserver(PageObserver &observer) = 0;
  virtual void RemoveObserver(PageObserver &observer) = 0;

  virtual void Place(const Placement &placement) = 0;
  virtual const Placement &Placed() const = 0;

  // The DOM: the document object and every element, parents before children.
  // After the page is unloaded the objects answer RPC_E_DISCONNECTED.
  virtual qx::com::ComPtr<IDispatch> Document() = 0;
  virtual std::vector<ElementEntry> Elements() = 0;
  virtual bool Unloaded() const = 0;

  // The element's border box as getBoundingClientRect answers it; nothing for
  // an unknown element.
  virtual std::optional<Rect> ElementRect(ElementId element) = 0;
  // The element under a point, as elementFromPoint answers (an option inside
  // a list box); kNoElement outside the view.
  virtual ElementId ElementAt(Point at) = 0;
  virtual void ScrollTo(ElementId element, std::int32_t scrollTop) = 0;
  // Scrolls the page, as little as it takes, until the element (a list box's
  // option: its list box) is wholly in the view, or its top is at the view's
  // top when it is taller; nothing for an element already in view. The host
  // calls it before input on the element.
  virtual void BringIntoView(ElementId element) = 0;
  // The element's vertical scroll bar, when it shows one.
  virtual std::optional<Rect> ScrollBarOf(ElementId element) = 0;

  // Input. A press while a dialog is open is lost, as a modal dialog takes it.
  virtual void Click(const MouseInput &input) = 0;
  virtual void Wheel(Point at, int notches) = 0;  // positive: away from the user (up)
  virtual void Keys(qx::com::WStringView keyText) = 0;
  virtual void FocusElement(ElementId element) = 0;
  virtual ElementId Focused() const = 0;
  // Milliseconds on the clock until the page has answered the inputs just
  // given (clicks, or keys one by one); a sender waits that long before it
  // decides on the next input.
  virtual DWORD AnswerWait(std::size_t inputs) const { return WindowAnswerTime(inputs); }

  // The open pop-up list of a single-line select, and a press on one of its
  // points (pop-up window coordinates).
  virtual std::optional<PopupState> Popup() const = 0;
  virtual void ClickPopup(Point at) = 0;

  // Pictures, pixel by pixel, with the caller's colours.
  virtual qx::host::render::Picture Capture(const Rect &area, const qx::host::render::Palette &colours) = 0;
  virtual qx::host::render::Picture CapturePopup(const qx::host::render::Palette &colours) = 0;

  // Page dialogs. OpenDialog is the host's way to raise one; pages raise
  // theirs from their own elements.
  virtual void OpenDialog(DialogKind kind, qx::com::WStringView message, qx::com::WStringView value) = 0;
  virtual const PageDialog *Dialog() const = 0;
  virtual void SetDialogValue(qx::com::WStringView value) = 0;
  virtual void SetDialogUserName(qx::com::WStringView userName) = 0;
  virtual void SetDialogPassword(qx::com::WStringView password) = 0;
  virtual void CloseDialog(bool accept) = 0;
  virtual const DialogOutcome *LastDialogOutcome() const = 0;
};

}  // namespace qx::host::engine
