/*
 * Builds the trees of accessible nodes for the pop-up list and for the list boxes of a page. The
 * nodes and their names are fixed when a tree is built, but each location is a function that reads
 * the window or page again when asked. Those that need the page share its PageLink, so they answer
 * nothing once the link is cleared. Pop-up parts are placed relative to the pop-up's screen
 * rectangle, page parts relative to the view's origin.
 */
#include "host/desktop/presto_accessibility.h"

#include <algorithm>
#include <new>

#include "host/desktop/dom_reads.h"
#include "host/desktop/select_options.h"

namespace qx::host::desktop {
namespace {

using qx::com::ComPtr;
using qx::host::engine::ElementEntry;
using qx::host::engine::ElementId;
using qx::host::engine::Page;
using qx::host::engine::PopupState;
using qx::host::engine::Rect;
using Location = AccessibleNode::Location;

ComPtr<AccessibleNode> Node(LONG role, const WCHAR *name, Location location) {
  auto node = qx::com::MakeObject<AccessibleNode>(role, name, std::move(location));
  // Callers can use the node without a null check.
  if (!node) throw std::bad_alloc();
  return node;
}

RECT ToRect(const Rect &r) { return {r.left, r.top, r.right, r.bottom}; }

Location WindowLocation(HWND window) {
  // Keeps the handle alone; once the window is destroyed the call fails and the node has no
  // location.
  return [window]() -> std::optional<RECT> {
    RECT rect{};
    if (!GetWindowRect(window, &rect)) return std::nullopt;
    return rect;
  };
}

// The page's open pop-up, while the window shows the page.
std::optional<PopupState> OpenPopup(const PageLink &link) {
  return link.page ? link.page->Popup() : std::nullopt;
}

// A row of the pop-up in screen coordinates, in view or not: rows are
// equally high, so one in view tells where every other lies.
std::optional<Rect> PopupRow(const PopupState &popup, int index) {
  for (std::size_t i = 0; i < popup.items.size(); ++i) {
    // The first row in view serves as the measure; with none in view there is no answer.
    if (!popup.items[i].inView) continue;
    const Rect known = popup.items[i].rect;
    // With rows 20 high and row 3 at the top of the window, row 0 gets (0 - 3) * 20 = -60, so it
    // lies 60 above the window, and row 5 lies 40 below its top. The cast keeps the difference
    // signed; an unsigned one would wrap for rows above the known one.
    const std::int32_t shift = (index - static_cast<int>(i)) * known.Height();
    return known.Moved(popup.screen.left, popup.screen.top + shift);
  }
  return std::nullopt;
}

Location PopupRowLocation(std::shared_ptr<PageLink> link, int index) {
  return [link, index]() -> std::optional<RECT> {
    const std::optional<PopupState> popup = OpenPopup(*link);
    if (!popup) return std::nullopt;
    const std::optional<Rect> row = PopupRow(*popup, index);
    return row ? std::optional<RECT>(ToRect(*row)) : std::nullopt;
  };
}

Location PopupRowsLocation(std::shared_ptr<PageLink> link) {
  return [link]() -> std::optional<RECT> {
    const std::optional<PopupState> popup = OpenPopup(*link);
    if (!popup || popup->items.empty()) return std::nullopt;
    const std::optional<Rect> first = PopupRow(*popup, 0);
    const std::optional<Rect> last = PopupRow(*popup, static_cast<int>(popup->items.size()) - 1);
    if (!first || !last) return std::nullopt;
    // Reaches beyond the window when the list is scrolled: ten rows of 20 with row 3 at the top
    // span from 60 above the window's top to 140 below it.
    return RECT{first->left, first->top, first->right, last->bottom};
  };
}

Location PopupScrollBarLocation(std::shared_ptr<PageLink> link) {
  return [link]() -> std::optional<RECT> {
    const std::optional<PopupState> popup = OpenPopup(*link);
    if (!popup || !popup->scrollBar) return std::nullopt;
    // The bar's rectangle is relative to the pop-up window, hence the shift by its screen corner.
    return ToRect(popup->scrollBar->Moved(popup->screen.left, popup->screen.top));
  };
}

// A rectangle of the page (client coordinates of the view) on the screen.
std::optional<RECT> OnScreen(const Page &page, const std::optional<Rect> &inPage) {
  if (!inPage) return std::nullopt;
  // The origin is that of the page's latest placement, so locations follow a moved frame once the
  // page has been placed again.
  const auto origin = page.Placed().viewOrigin;
  return ToRect(inPage->Moved(origin.x, origin.y));
}

ComPtr<IDispatch> ObjectOf(Page &page, ElementId element) {
  for (const ElementEntry &entry : page.Elements())
    if (entry.id == element) return entry.object;
  // Null when the page no longer has the element.
  return nullptr;
}

// The client area of a list box as its DOM tells it: the border box moved
// by clientLeft and clientTop, clientWidth by clientHeight.
Location ListClientLocation(std::shared_ptr<PageLink> link, ElementId select) {
  return [link, select]() -> std::optional<RECT> {
    if (!link->page || link->page->Unloaded()) return std::nullopt;
    Page &page = *link->page;
    const std::optional<Rect> box = page.ElementRect(select);
    const ComPtr<IDispatch> object = ObjectOf(page, select);
    const auto left = ReadNumber(object.Get(), OLESTR("clientLeft"));
    const auto top = ReadNumber(object.Get(), OLESTR("clientTop"));
    const auto width = ReadNumber(object.Get(), OLESTR("clientWidth"));
    const auto height = ReadNumber(object.Get(), OLESTR("clientHeight"));
    // One missing value leaves the whole location out, rather than giving a rectangle with a
    // guessed edge.
    if (!box || !left || !top || !width || !height) return std::nullopt;
    // A box at left 100 with clientLeft 2 and clientWidth 150 gives a client area from 102 to 252.
    const Rect client{box->left + *left, box->top + *top, box->left + *left + *width,
                      box->top + *top + *height};
    return OnScreen(page, client);
  };
}

Location ElementLocation(std::shared_ptr<PageLink> link, ElementId element) {
  return [link, element]() -> std::optional<RECT> {
    // The link may have been cleared or the page unloaded since the tree was built, so both are
    // checked at each request.
    if (!link->page || link->page->Unloaded()) return std::nullopt;
    return OnScreen(*link->page, link->page->ElementRect(element));
  };
}

Location RowsLocation(std::shared_ptr<PageLink> link, ElementId first, ElementId last) {
  return [link, first, last]() -> std::optional<RECT> {
    if (!link->page || link->page->Unloaded()) return std::nullopt;
    const std::optional<RECT> top = OnScreen(*link->page, link->page->ElementRect(first));
    const std::optional<RECT> bottom = OnScreen(*link->page, link->page->ElementRect(last));
    if (!top || !bottom) return std::nullopt;
    // The sides come from the first option and the bottom from the last, so options scrolled out
    // of the box count too.
    return RECT{top->left, top->top, top->right, bottom->bottom};
  };
}

Location ScrollBarLocation(std::shared_ptr<PageLink> link, ElementId select) {
  return [link, select]() -> std::optional<RECT> {
    if (!link->page || link->page->Unloaded()) return std::nullopt;
    // Asked again each time, as the box may have lost its scroll bar since.
    return OnScreen(*link->page, link->page->ScrollBarOf(select));
  };
}

bool IsListBox(IDispatch *element) {
  // A select with a size of 0 or 1 and no multiple flag is a drop-down, whose rows belong to the
  // pop-up tree instead. A size that cannot be read counts as 0, and a tag name that cannot be
  // read matches nothing.
  return ReadText(element, OLESTR("tagName")) == OLESTR("SELECT") &&
         (ReadNumber(element, OLESTR("size")).value_or(0) > 1 || ReadFlag(element, OLESTR("multiple")));
}

// The link must hold a page when this is called; PageAccessibility checks that first.
ComPtr<AccessibleNode> ListBoxClient(std::shared_ptr<PageLink> link, const std::vector<ElementEntry> &entries,
                                     ElementId select) {
  ComPtr<AccessibleNode> client = Node(ROLE_SYSTEM_CLIENT, OLESTR(""), ListClientLocation(link, select));
  const std::vector<ElementId> options = OptionsOf(entries, select);
  // front() and back() need at least one option, so an empty box gets no list node.
  if (!options.empty()) {
    ComPtr<AccessibleNode> list =
        Node(ROLE_SYSTEM_LIST, OLESTR(""), RowsLocation(link, options.front(), options.back()));
    for (ElementId option : options) {
      // An option whose text cannot be read still gets a node, with an empty name, so that the
      // items after it keep their places.
      const auto text = ReadText(ObjectOf(*link->page, option).Get(), OLESTR("text"));
      list->AddChild(
          Node(ROLE_SYSTEM_LISTITEM, text.value_or(OLESTR("")).c_str(), ElementLocation(link, option)));
    }
    client->AddChild(list);
  }
  if (link->page->ScrollBarOf(select))
    client->AddChild(Node(ROLE_SYSTEM_SCROLLBAR, OLESTR(""), ScrollBarLocation(link, select)));
  return client;
}

}  // namespace

ComPtr<AccessibleNode> PopupAccessibility(std::shared_ptr<PageLink> link, HWND popup) {
  ComPtr<AccessibleNode> window = Node(ROLE_SYSTEM_WINDOW, OLESTR(""), WindowLocation(popup));
  // Client and window report the same rectangle, that of the whole pop-up window.
  ComPtr<AccessibleNode> client = Node(ROLE_SYSTEM_CLIENT, OLESTR(""), WindowLocation(popup));
  window->AddChild(client);
  const std::optional<PopupState> state = OpenPopup(*link);
  // With no list open the tree ends at the empty client.
  if (!state) return window;
  ComPtr<AccessibleNode> list = Node(ROLE_SYSTEM_LIST, OLESTR(""), PopupRowsLocation(link));
  for (std::size_t i = 0; i < state->items.size(); ++i)
    list->AddChild(Node(ROLE_SYSTEM_LISTITEM, state->items[i].text.c_str(),
                        PopupRowLocation(link, static_cast<int>(i))));
  client->AddChild(list);
  // Decides whether the node exists; its location is read again later and may by then be nothing.
  if (state->scrollBar)
    client->AddChild(Node(ROLE_SYSTEM_SCROLLBAR, OLESTR(""), PopupScrollBarLocation(link)));
  return window;
}

ComPtr<AccessibleNode> PageAccessibility(std::shared_ptr<PageLink> link, HWND view) {
  ComPtr<AccessibleNode> window = Node(ROLE_SYSTEM_WINDOW, OLESTR(""), WindowLocation(view));
  if (!link->page || link->page->Unloaded()) return window;
  // One list of elements serves every box, so the boxes and their options are found in the same
  // state of the page.
  const std::vector<ElementEntry> entries = link->page->Elements();
  for (const ElementEntry &entry : entries)
    if (IsListBox(entry.object.Get())) window->AddChild(ListBoxClient(link, entries, entry.id));
  return window;
}

}  // namespace qx::host::desktop
