/*
 * Works out where an option of the list box is visible on the screen by matching accessible
 * objects against the element's own geometry. Each pass of the loop reads the rectangles and looks
 * up the list and the item anew, since the last wheel notch may have moved them, and returns once
 * the item overlaps the client area. Otherwise, and only while the host is playing, it turns the
 * wheel one notch toward the item, waits for the item's location to settle and tries again. Failed
 * calls and lookups carry a location number that tells which step failed.
 */
#include <algorithm>
#include <optional>

#include "framework/errors/throw_if_failed.h"
#include "framework/playback/playback_state.h"
#include "framework/wait/wait_for_state.h"
#include "webcontrols/presto/accessible_descendant.h"
#include "webcontrols/presto/opera_control_list_box.h"
#include "webcontrols/presto/presto_failures.h"
#include "webcontrols/templates/click_agent.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;

enum : int {
  kLocationListAccessible = 5631,
  kLocationListObject = 5632,
  kLocationListItem = 5633,
  kLocationItemLocation = 5634,
  kLocationScrollProvider = 5635,
  kLocationPointerOverList = 5636,
  kLocationWheel = 5637,
};

constexpr LONG kRoleClient = ROLE_SYSTEM_CLIENT;
constexpr LONG kItemDepth = 2;
constexpr DWORD kPollInterval = 100;
constexpr LONG kWheelDown = -1, kWheelUp = 1;

// The list box's rectangles on the screen: all of it, and the area inside
// its border.
struct ListBoxRects {
  RECT outer;
  RECT client;
};

// The client area starts at the outer origin plus the border. With ScreenLeft 100, clientLeft 2
// and clientWidth 150 it runs from 102 to 252, its right and bottom lying just outside it.
ListBoxRects ReadListBoxRects(const CqxDispDriver &operaObject, const CqxDispDriver &element) {
  ListBoxRects rects{};
  const LONG left = operaObject.GetInt(OLESTR("ScreenLeft"));
  const LONG top = operaObject.GetInt(OLESTR("ScreenTop"));
  rects.outer = {left, top, left + operaObject.GetInt(OLESTR("Width")),
                 top + operaObject.GetInt(OLESTR("Height"))};
  rects.client.left = left + element.GetInt(OLESTR("clientLeft"));
  rects.client.top = top + element.GetInt(OLESTR("clientTop"));
  rects.client.right = rects.client.left + element.GetInt(OLESTR("clientWidth"));
  rects.client.bottom = rects.client.top + element.GetInt(OLESTR("clientHeight"));
  return rects;
}

// The list's accessible object, and how far its items' locations lie from
// where the list box shows them.
struct AccessibleList {
  ComPtr<IAccessible> object;
  POINT offset;
};

// The client rectangle is tried first, because locations then need no correction. When only the
// outer rectangle matches, the border becomes the offset: outer left 100 and client left 102 give
// 2, so an item reported at 100 is shown at 102.
AccessibleList FindAccessibleList(IAccessible *window, const ListBoxRects &rects) {
  if (ComPtr<IAccessible> list = FindAccessibleDescendant(window, kRoleClient, &rects.client, kAnyPoint,
                                                          kFirstMatch, kAnyDepth, false))
    return {list, {0, 0}};
  // Some versions give the list the list box's whole rectangle.
  ComPtr<IAccessible> list =
      FindAccessibleDescendant(window, kRoleClient, &rects.outer, kAnyPoint, kFirstMatch, kAnyDepth, false);
  if (!list) throw CqxBadHRInvokeException(E_FAIL, kLocationListObject);
  return {list, {rects.client.left - rects.outer.left, rects.client.top - rects.outer.top}};
}

RECT ItemLocation(IAccessible *item) {
  const std::optional<RECT> location = AccessibleLocation(item);
  if (!location) throw CqxBadHRInvokeException(E_FAIL, kLocationItemLocation);
  return *location;
}

// One notch of the mouse wheel over the list box, toward the item.
void TurnWheelOver(const GUID &nodeKey, HWND window, const CqxDispDriver &operaObject, const RECT &client,
                   bool itemBelow) {
  ComPtr<IqxWin32CtrlStdActionsWindow> provider(
      qx::com::CreateObject<CqxOperaControlListBox::COptionRectProvider>(window, operaObject, client));
  if (!provider) throw CqxBadHRInvokeException(E_OUTOFMEMORY, kLocationScrollProvider);
  ComPtr<IqxClickAgent> agent = CreateClickAgent(nodeKey, provider.Get());
  ThrowIfFailed(agent->MouseMove(kDefaultPoint, kDefaultPoint, skNoShift), kLocationPointerOverList);
  ThrowIfFailed(agent->MouseWheel(kDefaultPoint, kDefaultPoint, itemBelow ? kWheelDown : kWheelUp, skNoShift),
                kLocationWheel);
}

// Reads the item's location every poll interval until two readings agree;
// answers the last.
RECT WaitUntilListStops(IAccessible *item) {
  // Unless the location is all zeros, the first reading differs from this start value, so at least
  // two readings are made and a notch costs at least 200 ms.
  RECT previous{};
  while (true) {
    Sleep(kPollInterval);
    const RECT reading = ItemLocation(item);
    if (EqualRect(&reading, &previous)) return reading;
    previous = reading;
  }
}

}  // namespace

RECT CqxOperaControlListBox::GetOptionScreenRect(LONG index, const qx::com::WString &caption, HWND window,
                                                 const CqxDispDriver &operaObject) {
  // A list that does not move under the wheel gives up after the host's
  // state-change timeout.
  const LONG timeout = StateChangeTimeout();
  DWORD lastMove = GetTickCount();
  while (true) {
    ComPtr<IAccessible> top = WindowAccessible(window, kLocationListAccessible);
    const ListBoxRects rects = ReadListBoxRects(operaObject, GetNativeDriver());
    const AccessibleList list = FindAccessibleList(top.Get(), rects);
    ComPtr<IAccessible> item = FindAccessibleDescendant(list.object.Get(), kRoleListItem, nullptr, kAnyPoint,
                                                        index, kItemDepth, true);
    if (!item) throw CqxBadHRInvokeException(E_FAIL, kLocationListItem);
    const RECT location = ItemLocation(item.Get());
    RECT shown = location;
    OffsetRect(&shown, list.offset.x, list.offset.y);
    RECT visible{};
    // A partly visible item is enough: shown from 190 to 210 in a client area that ends at 200, it
    // gives 190 to 200, before the scroll bar is cut off.
    if (IntersectRect(&visible, &shown, &rects.client)) {
      CutScrollBar(list.object.Get(), visible);
      return visible;
    }
    // Without playback the wheel is not turned, so an item out of view fails at once.
    if (!IsHostPlaying()) throw ListItemOutOfView(caption);
    TurnWheelOver(GetNodeKey(), window, operaObject, rects.client, shown.top > rects.client.top);
    const RECT stopped = WaitUntilListStops(item.Get());
    // Both are uncorrected locations of the same item, so the offset plays no part. A move
    // restarts the clock, which lets a long list scroll for longer than the timeout. The unsigned
    // subtraction stays right when the tick count wraps, and a negative timeout counts as zero.
    if (!EqualRect(&stopped, &location)) {
      lastMove = GetTickCount();
    } else if (GetTickCount() - lastMove >= static_cast<DWORD>(std::max<LONG>(timeout, 0))) {
      throw ListItemOutOfView(caption);
    }
  }
}

}  // namespace qxOpenAppHook
