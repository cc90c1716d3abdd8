// The Presto list box against accessibility trees shaped otherwise than the
// simulated browser's own: the page window answers a tree the test rebuilds
// from the browser's objects, whose locations it reads anew each time.
#include <gtest/gtest.h>

#include "host/desktop/accessible_node.h"
#include "presto_fixture.h"
#include "qxbounds.h"
#include "qxcom/variant.h"
#include "qxtest/failure_of.h"
#include "webcontrols/presto/opera_control_list_box.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using qx::host::desktop::AccessibleNode;

constexpr int kLocationListItem = 5633;

ComPtr<IAccessible> Child(IAccessible *parent, LONG index) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = index;
  ComPtr<IDispatch> object;
  if (FAILED(parent->get_accChild(child, object.ReleaseAndGetAddressOf())) || !object) return nullptr;
  return object.Query<IAccessible>();
}

LONG ChildCount(IAccessible *parent) {
  LONG count = 0;
  return SUCCEEDED(parent->get_accChildCount(&count)) ? count : 0;
}

// A node of the role whose location is that of the browser's object, moved.
ComPtr<AccessibleNode> Copy(LONG role, ComPtr<IAccessible> own, POINT shift) {
  return qx::com::MakeObject<AccessibleNode>(role, OLESTR(""), [own, shift]() -> std::optional<RECT> {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    LONG left = 0, top = 0, width = 0, height = 0;
    if (FAILED(own->accLocation(&left, &top, &width, &height, self))) return std::nullopt;
    return RECT{left + shift.x, top + shift.y, left + width + shift.x, top + height + shift.y};
  });
}

ComPtr<AccessibleNode> Fixed(LONG role, RECT location) {
  return qx::com::MakeObject<AccessibleNode>(role, OLESTR(""),
                                             [location]() -> std::optional<RECT> { return location; });
}

// How the rebuilt tree differs from the browser's: where the list box's
// client object lies, how far its list and items are moved (the scroll bar
// stays where it is shown), and whether the items sit one level deeper, in a
// pane inside the list.
struct TreeShape {
  std::optional<RECT> client;  // the browser's own when empty
  POINT shift{0, 0};
  bool itemsInAPane = false;
};

class PrestoListBoxAccessibilityTest : public PrestoTest {
 protected:
  void TearDown() override {
    if (original_)
      SetWindowLongPtrW(Browser().PageView(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    original_ = nullptr;
    served_.Reset();
    PrestoTest::TearDown();
  }

  // From now on the page window answers a tree of the shape: the window,
  // the list box's client, its list with the items and its scroll bar.
  void Serve(const TreeShape &shape) {
    const HWND view = Browser().PageView();
    if (!own_) {
      ASSERT_EQ(S_OK, AccessibleObjectFromWindow(view, static_cast<DWORD>(OBJID_WINDOW), IID_IAccessible,
                                                 reinterpret_cast<void **>(own_.ReleaseAndGetAddressOf())));
    }
    ComPtr<IAccessible> ownClient = Child(own_.Get(), 1);  // the only list box's
    ASSERT_TRUE(ownClient);
    ASSERT_EQ(2, ChildCount(ownClient.Get())) << "the list and the scroll bar";
    ComPtr<IAccessible> ownList = Child(ownClient.Get(), 1);

    ComPtr<AccessibleNode> window = Copy(ROLE_SYSTEM_WINDOW, own_, {0, 0});
    ComPtr<AccessibleNode> client =
        shape.client ? Fixed(ROLE_SYSTEM_CLIENT, *shape.client) : Copy(ROLE_SYSTEM_CLIENT, ownClient, {0, 0});
    ComPtr<AccessibleNode> list = Copy(ROLE_SYSTEM_LIST, ownList, shape.shift);
    ComPtr<AccessibleNode> items = list;
    if (shape.itemsInAPane) {
      items = Copy(ROLE_SYSTEM_PANE, ownList, shape.shift);
      list->AddChild(items);
    }
    for (LONG i = 1; i <= ChildCount(ownList.Get()); ++i)
      items->AddChild(Copy(ROLE_SYSTEM_LISTITEM, Child(ownList.Get(), i), shape.shift));
    client->AddChild(list);
    client->AddChild(Copy(ROLE_SYSTEM_SCROLLBAR, Child(ownClient.Get(), 2), {0, 0}));
    window->AddChild(client);

    served_ = window;
    if (!original_) {
      original_ = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AnswerServedTree)));
    }
  }

  // The item's bounds as wItemBounds gives them: left, top, right, bottom in
  // the list box.
  RECT ItemBounds(CqxOperaControlListBox *box, LONG index) {
    ComPtr<IDispatch> bounds;
    EXPECT_EQ(S_OK, box->get_wItemBounds(Variant::Int(index), bounds.ReleaseAndGetAddressOf()));
    ComPtr<IqxBounds> rect = bounds.Query<IqxBounds>();
    if (!rect) return {};
    LONG left = 0, top = 0, width = 0, height = 0;
    rect->get_Left(&left);
    rect->get_Top(&top);
    rect->get_Width(&width);
    rect->get_Height(&height);
    return {left, top, left + width, top + height};
  }

 private:
  static LRESULT CALLBACK AnswerServedTree(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_WINDOW)
      return LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible *>(served_.Get()));
    return CallWindowProcW(original_, window, message, wParam, lParam);
  }

  ComPtr<IAccessible> own_;
  static inline ComPtr<AccessibleNode> served_;
  static inline WNDPROC original_ = nullptr;
};

bool SameRect(const RECT &a, const RECT &b) { return EqualRect(&a, &b) != FALSE; }

std::string Text(const RECT &r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// Some versions give the list's client object the list box's whole
// rectangle and place the items as far from the border as the client area
// is: the items are moved back by the client area's offset.
TEST_F(PrestoListBoxAccessibilityTest, AListWhoseClientCoversTheWholeBoxMovesItsItemsByTheClientOffset) {
  CqxOperaControlListBox *box = MakeBox<CqxOperaControlListBox>(OLESTR("tools"));
  const RECT expected = ItemBounds(box, 1);
  IDispatch *element = Element(OLESTR("tools"));
  const POINT border{CqxDispDriver(element).GetInt(OLESTR("clientLeft")),
                     CqxDispDriver(element).GetInt(OLESTR("clientTop"))};
  ASSERT_TRUE(border.x != 0 && border.y != 0) << "a border that moves the client area";

  Serve({ScreenRectOf(OLESTR("tools")), {-border.x, -border.y}, false});
  const RECT found = ItemBounds(box, 1);
  EXPECT_TRUE(SameRect(expected, found)) << Text(found) << " for " << Text(expected);
}

TEST_F(PrestoListBoxAccessibilityTest, ItemsAreSoughtTwoLevelsBelowTheListsClientAndNoDeeper) {
  CqxOperaControlListBox *box = MakeBox<CqxOperaControlListBox>(OLESTR("tools"));
  const RECT expected = ItemBounds(box, 1);
  Serve({});
  EXPECT_TRUE(SameRect(expected, ItemBounds(box, 1))) << "the tree rebuilt as the browser's";

  Serve({std::nullopt, {0, 0}, true});
  const std::optional<CqxBadHRInvokeException> failure =
      FailureOf<CqxBadHRInvokeException>([&] { box->ClickItemAt(1, OLESTR("Rake"), 5, 3, 0, false, 0); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(E_FAIL, failure->Result());
  EXPECT_EQ(kLocationListItem, LocationShown(failure->Details()));
}

}  // namespace
}  // namespace qxOpenAppHook::testing
