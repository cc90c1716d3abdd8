// Presto Opera's accessibility trees, reached as the library reaches them:
// AccessibleObjectFromWindow on the pop-up window and on the page window,
// then children, roles and locations.
#include <oleacc.h>

#include "desktop_test.h"

namespace qx::host::desktop::testing {
namespace {

// An accessible object as read: role, location and children, depth first.
struct Facts {
  // Read takes this from lVal of the role variant, so it holds one of the ROLE_SYSTEM_ numbers
  // that Collect compares.
  LONG role = 0;
  // Edges in screen coordinates, or all zero where the object gave no location.
  RECT location{};
  // Children are held by value, so the root owns the whole tree, and the pointers Collect hands
  // out last only as long as that root.
  std::vector<Facts> children;
};

// An IAccessible call names its subject by a VARIANT: CHILDID_SELF in a VT_I4 means the object
// itself, not a numbered child. The variant holds no resource, so callers need not clear it.
VARIANT Self() {
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// accLocation answers a corner and a size, which become edges here: left 10 and width 30 give
// right 40. A failed call gives an all-zero rectangle instead of ending the test.
RECT LocationOf(IAccessible *object) {
  LONG left = 0, top = 0, width = 0, height = 0;
  if (FAILED(object->accLocation(&left, &top, &width, &height, Self()))) return {};
  return {left, top, left + width, top + height};
}

// Walks the tree by calling itself for each child and copies what it finds. The result is a
// snapshot: no interface is kept, so later scrolling or closing does not change it.
Facts Read(IAccessible *object) {
  Facts facts;
  VARIANT role;
  VariantInit(&role);
  EXPECT_EQ(S_OK, object->get_accRole(Self(), &role));
  facts.role = role.lVal;
  facts.location = LocationOf(object);
  LONG count = 0;
  EXPECT_EQ(S_OK, object->get_accChildCount(&count));
  std::vector<VARIANT> children(static_cast<std::size_t>(count));
  LONG obtained = 0;
  // For a leaf the vector is empty and its data() may be null, so the call is skipped and obtained
  // stays 0.
  if (count) {
    EXPECT_EQ(S_OK, AccessibleChildren(object, 0, count, children.data(), &obtained));
  }
  for (LONG i = 0; i < obtained; ++i) {
    VARIANT &child = children[static_cast<std::size_t>(i)];
    EXPECT_EQ(VT_DISPATCH, child.vt);
    ComPtr<IAccessible> childObject;
    // pdispVal means something only in a VT_DISPATCH variant. A child of another type has already
    // failed the expectation above and is left out of the facts.
    if (child.vt == VT_DISPATCH &&
        SUCCEEDED(child.pdispVal->QueryInterface(
            IID_IAccessible, reinterpret_cast<void **>(childObject.ReleaseAndGetAddressOf()))))
      facts.children.push_back(Read(childObject.Get()));
    // Releases the reference that came in the variant; childObject holds its own from
    // QueryInterface.
    VariantClear(&child);
  }
  return facts;
}

// Every object of a role, depth first.
void Collect(const Facts &facts, LONG role, std::vector<const Facts *> &found) {
  // The object passed in is not itself tested, only what lies beneath it. The found pointers lead
  // into facts, which must outlive them.
  for (const Facts &child : facts.children) {
    // A match is added before its own children are searched, so the results keep tree order and
    // the tests can pick them by index.
    if (child.role == role) found.push_back(&child);
    Collect(child, role, found);
  }
}

bool SameRect(const RECT &a, const RECT &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class PrestoAccessibilityTest : public DesktopTest {
 protected:
  // OBJID_WINDOW starts at the window object, which puts the clients beneath the root, where
  // Collect looks for them.
  ComPtr<IAccessible> ObjectOf(HWND window) {
    ComPtr<IAccessible> object;
    EXPECT_EQ(S_OK, AccessibleObjectFromWindow(window, OBJID_WINDOW, IID_IAccessible,
                                               reinterpret_cast<void **>(object.ReleaseAndGetAddressOf())));
    return object;
  }
};

TEST_F(PrestoAccessibilityTest, TheOpenListAnswersItsClientItemsAndTheirLocations) {
  Open(BrowserKind::kPrestoOpera);
  ClickElement(OLESTR("plant"));
  Settle();
  const HWND popup = Windows()->FindWindowByClass(OLESTR("OperaWindowClass"), OLESTR(""));
  ASSERT_EQ(browser().PopupWindow(), popup);
  RECT window{};
  GetWindowRect(popup, &window);

  // The temporary ComPtr lives until Read returns, which is long enough because the facts are
  // copies.
  const Facts tree = Read(ObjectOf(popup).Get());
  std::vector<const Facts *> clients, items, bars;
  Collect(tree, ROLE_SYSTEM_CLIENT, clients);
  Collect(tree, ROLE_SYSTEM_LISTITEM, items);
  Collect(tree, ROLE_SYSTEM_SCROLLBAR, bars);
  ASSERT_EQ(1u, clients.size());
  EXPECT_TRUE(SameRect(window, clients[0]->location));
  ASSERT_EQ(5u, items.size()) << "one per option";
  EXPECT_TRUE(bars.empty()) << "five rows fit";
  const auto state = browser().CurrentPage()->Popup();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The page gives rows relative to the pop-up, accessibility gives them on the screen. A row at
    // top 20 in a window at top 300 is expected at 320.
    const auto row = state->items[i].rect.Moved(window.left, window.top);
    EXPECT_TRUE(SameRect({row.left, row.top, row.right, row.bottom}, items[i]->location)) << i;
  }
}

TEST_F(PrestoAccessibilityTest, ALongListAnswersItsScrollBarAndRowsOutOfViewLieOutsideTheWindow) {
  Open(BrowserKind::kPrestoOpera);
  std::string html = "<select id=long>";
  for (int i = 0; i < 30; ++i) html += "<option>item " + std::to_string(i) + "</option>";
  browser().LoadHtml(html + "</select>");
  ClickElement(OLESTR("long"));
  Settle();
  RECT window{};
  GetWindowRect(browser().PopupWindow(), &window);
  const Facts tree = Read(ObjectOf(browser().PopupWindow()).Get());
  std::vector<const Facts *> items, bars;
  Collect(tree, ROLE_SYSTEM_LISTITEM, items);
  Collect(tree, ROLE_SYSTEM_SCROLLBAR, bars);
  ASSERT_EQ(30u, items.size());
  ASSERT_EQ(1u, bars.size());
  EXPECT_EQ(window.right - 1, bars[0]->location.right) << "inside the border";
  // Item 19 starts above the window's bottom and item 25 does not, so between 20 and 25 rows start
  // in view. The exact number is left open.
  EXPECT_GT(window.bottom, items[19]->location.top);
  EXPECT_LE(window.bottom, items[25]->location.top) << "below the rows in view";
}

TEST_F(PrestoAccessibilityTest, ThePageWindowHoldsOneClientPerListBoxAtItsClientArea) {
  Open(BrowserKind::kPrestoOpera);
  const Facts tree = Read(ObjectOf(browser().PageView()).Get());
  std::vector<const Facts *> clients;
  Collect(tree, ROLE_SYSTEM_CLIENT, clients);
  ASSERT_EQ(2u, clients.size()) << "tools and seeds; the drop-down plant is none";

  const ComPtr<IDispatch> tools = Element(OLESTR("tools"));
  const RECT box = ScreenBox(OLESTR("tools"));
  const LONG left = box.left + Number(Get(tools.Get(), OLESTR("clientLeft")));
  const LONG top = box.top + Number(Get(tools.Get(), OLESTR("clientTop")));
  // The client area starts inside the border and leaves out the scroll bar: a box at left 100 with
  // clientLeft 1 starts at 101, and its right edge is 101 plus clientWidth.
  const RECT client{left, top, left + Number(Get(tools.Get(), OLESTR("clientWidth"))),
                    top + Number(Get(tools.Get(), OLESTR("clientHeight")))};
  EXPECT_TRUE(SameRect(client, clients[0]->location));
  std::vector<const Facts *> items, bars;
  // Searching from the first client keeps the items of the second list out of the count.
  Collect(*clients[0], ROLE_SYSTEM_LISTITEM, items);
  Collect(*clients[0], ROLE_SYSTEM_SCROLLBAR, bars);
  EXPECT_EQ(6u, items.size());
  EXPECT_EQ(1u, bars.size()) << "six options in three rows";
  EXPECT_EQ(client.top, items[0]->location.top);
  EXPECT_LE(client.bottom, items[3]->location.top) << "out of view";
}

TEST_F(PrestoAccessibilityTest, AnItemHeldWhileTheListScrollsAnswersItsNewLocation) {
  Open(BrowserKind::kPrestoOpera);
  const ComPtr<IAccessible> page = ObjectOf(browser().PageView());
  VARIANT child[1];
  LONG obtained = 0;
  ASSERT_EQ(S_OK, AccessibleChildren(page.Get(), 0, 1, child, &obtained));
  ComPtr<IAccessible> client;
  ASSERT_EQ(S_OK, child[0].pdispVal->QueryInterface(
                      IID_IAccessible, reinterpret_cast<void **>(client.ReleaseAndGetAddressOf())));
  // Must come before the variant is used again, since AccessibleChildren would overwrite the
  // pointer without releasing it.
  VariantClear(&child[0]);
  ASSERT_EQ(S_OK, AccessibleChildren(client.Get(), 0, 1, child, &obtained));
  ComPtr<IAccessible> list;
  ASSERT_EQ(S_OK, child[0].pdispVal->QueryInterface(
                      IID_IAccessible, reinterpret_cast<void **>(list.ReleaseAndGetAddressOf())));
  VariantClear(&child[0]);
  VARIANT items[4];
  // S_OK means that all four were obtained; fewer would give S_FALSE, and items[3] could not be
  // used.
  ASSERT_EQ(S_OK, AccessibleChildren(list.Get(), 0, 4, items, &obtained));
  ComPtr<IAccessible> shears;
  ASSERT_EQ(S_OK, items[3].pdispVal->QueryInterface(
                      IID_IAccessible, reinterpret_cast<void **>(shears.ReleaseAndGetAddressOf())));
  for (VARIANT &item : items) VariantClear(&item);

  const RECT before = LocationOf(shears.Get());
  RECT view{};
  GetWindowRect(browser().PageView(), &view);
  RECT tools = ScreenBox(OLESTR("tools"));
  // Turns the box from screen to window coordinates: a left of 150 in a view at 100 becomes 50.
  OffsetRect(&tools, -view.left, -view.top);
  WheelAt(browser().PageView(), tools, -1);
  Settle();
  // The same interface pointer is asked again, so the item has to work out its place at each call
  // instead of keeping the one it had when it was handed out.
  const RECT after = LocationOf(shears.Get());
  EXPECT_LT(after.top, before.top);
  EXPECT_EQ(before.bottom - before.top, after.bottom - after.top);

  // The test still holds a reference, so the object outlives its page and has to answer with an
  // error, not with its last rectangle.
  browser().LoadHtml("<p>another page</p>");
  LONG left, top, width, height;
  EXPECT_EQ(E_FAIL, shears->accLocation(&left, &top, &width, &height, Self())) << "its page is gone";
}

}  // namespace
}  // namespace qx::host::desktop::testing
