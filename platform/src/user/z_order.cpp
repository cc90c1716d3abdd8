/*
 * Keeps each parent's list of children in z-order, front first. PlaceWindow takes the window out,
 * updates its topmost bit, and only then asks InsertionIndex for a position, since that depends
 * both on the bit and on a list without the window. Top-level windows form two runs, topmost
 * before ordinary, and the index is held within the right one. Owned windows are then moved
 * directly in front of their owner.
 */
#include "user/z_order.h"

#include <algorithm>

namespace qx::platform::user {

namespace {

bool Topmost(const Window *window) { return window->exStyle & WS_EX_TOPMOST; }

// Follows the whole chain of owners, so indirectly owned windows count too; a window does not own
// itself.
bool Owns(const Window *owner, const Window *window) {
  for (const Window *o = window->owner; o; o = o->owner)
    if (o == owner) return true;
  return false;
}

// Where a window goes in its siblings' list (already without it).
size_t InsertionIndex(const Window *window, HWND after) {
  const auto &siblings = window->parent->children;
  const bool banded = IsTopLevel(window);
  // Since the topmost windows come first, this index is also their number.
  const size_t firstOrdinary =
      banded ? std::find_if(siblings.begin(), siblings.end(), [](const Window *w) { return !Topmost(w); }) -
                   siblings.begin()
             : 0;
  size_t index;
  if (after == HWND_BOTTOM) {
    index = siblings.size();
  } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
    index = Topmost(window) ? 0 : firstOrdinary;
  } else {
    const auto found =
        std::find_if(siblings.begin(), siblings.end(), [&](const Window *w) { return w->handle == after; });
    // A handle that is not among the siblings puts the window in front.
    index = found == siblings.end() ? 0 : static_cast<size_t>(found - siblings.begin()) + 1;
  }
  if (!banded) return index;
  // With topmost A and B before ordinary C, firstOrdinary is 2. An ordinary window sent below A
  // gets index 1, raised to 2; a topmost one sent below C gets 3, lowered to 2.
  return Topmost(window) ? std::min(index, firstOrdinary) : std::max(index, firstOrdinary);
}

void SetTopmost(Window *window, bool topmost) {
  if (topmost)
    window->exStyle |= WS_EX_TOPMOST;
  else
    window->exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
}

}  // namespace

void UnlinkWindow(Window *window) {
  auto &siblings = window->parent->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
}

void PlaceWindow(Window *window, HWND after, bool withOwnedWindows) {
  UnlinkWindow(window);
  if (IsTopLevel(window)) {
    if (after == HWND_TOPMOST) SetTopmost(window, true);
    if (after == HWND_NOTOPMOST || (after == HWND_BOTTOM && Topmost(window))) SetTopmost(window, false);
  }
  auto &siblings = window->parent->children;
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(InsertionIndex(window, after)), window);
  if (!withOwnedWindows || !IsTopLevel(window)) return;
  // The owned windows, highest first, each put just above the window: they
  // keep their order among themselves.
  std::vector<Window *> owned;
  // Collected before anything moves, as the loop below changes the list being walked.
  for (Window *sibling : siblings)
    if (Owns(window, sibling)) owned.push_back(sibling);
  for (Window *w : owned) {
    UnlinkWindow(w);
    if (after == HWND_TOPMOST || after == HWND_NOTOPMOST) SetTopmost(w, Topmost(window));
    // Searched anew each time, because the erase and the insert shift positions.
    const auto at = std::find(siblings.begin(), siblings.end(), window);
    siblings.insert(at, w);
  }
}

}  // namespace qx::platform::user
