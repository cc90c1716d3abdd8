// The accessible objects of windows: the procedure's own through
// WM_GETOBJECT, the system's default objects otherwise, and the children of
// an object with their child-id conventions.
#include <gtest/gtest.h>

#include <oleacc.h>

#include "qxcom/wstring.h"
#include "qxtest/wine.h"
#include "test_windows.h"
#include "tree_node.h"

namespace {

using desktop_test::TestWindows;
using desktop_test::TreeNode;
using qx::com::WString;

// The child id that means the object itself and not one of its simple elements.
VARIANT Self() {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = CHILDID_SELF;
  return v;
}

LONG RoleOf(IAccessible *object) {
  VARIANT role;
  VariantInit(&role);
  EXPECT_EQ(object->get_accRole(Self(), &role), S_OK);
  EXPECT_EQ(role.vt, VT_I4);
  return role.lVal;
}

// accLocation answers a size, while a RECT holds edges: left 10 and width 100 give right 110.
RECT LocationOf(IAccessible *object) {
  LONG left = 0, top = 0, width = 0, height = 0;
  EXPECT_EQ(object->accLocation(&left, &top, &width, &height, Self()), S_OK);
  return {left, top, left + width, top + height};
}

WString NameOf(IAccessible *object) {
  BSTR name = nullptr;
  EXPECT_EQ(object->get_accName(Self(), &name), S_OK);
  // An object may succeed with a null name, which a string cannot be built from. The caller owns
  // the BSTR, and SysFreeString accepts null.
  WString text = name ? name : OLESTR("");
  SysFreeString(name);
  return text;
}

void ExpectRect(const RECT &actual, const RECT &expected, const char *what) {
  EXPECT_EQ(actual.left, expected.left) << what;
  EXPECT_EQ(actual.top, expected.top) << what;
  EXPECT_EQ(actual.right, expected.right) << what;
  EXPECT_EQ(actual.bottom, expected.bottom) << what;
}

// The default window object: its role, its name, the window rectangle and
// the frame's parts.
void ExpectWindowObject(IAccessible *object, const WCHAR *name, const RECT &rect) {
  if (qxtest::RunningUnderWine()) {
    // Wine's window object answers none of these.
    VARIANT role;
    VariantInit(&role);
    EXPECT_EQ(object->get_accRole(Self(), &role), E_NOTIMPL);
    LONG left, top, width, height;
    EXPECT_EQ(object->accLocation(&left, &top, &width, &height, Self()), E_NOTIMPL);
    // `left` merely serves as a LONG to write to; its value is not used.
    EXPECT_EQ(object->get_accChildCount(&left), E_NOTIMPL);
    return;
  }
  EXPECT_EQ(RoleOf(object), ROLE_SYSTEM_WINDOW);
  // A null name leaves the name unchecked, as for the child windows further down.
  if (name) {
    EXPECT_EQ(NameOf(object), name);
  }
  ExpectRect(LocationOf(object), rect, "window object");
  // System menu, title bar, menu bar, client, two scroll bars and the size
  // grip; the client is an object of its own.
  LONG parts = 0;
  EXPECT_EQ(object->get_accChildCount(&parts), S_OK);
  EXPECT_EQ(parts, 7);
  VARIANT part[7];
  LONG partsObtained = 0;
  ASSERT_EQ(AccessibleChildren(object, 0, 7, part, &partsObtained), S_OK);
  ASSERT_EQ(partsObtained, 7);
  // Index 3 is the client, fourth in the order given above. The type is checked first because
  // pdispVal has no meaning in a variant that holds a child id.
  ASSERT_EQ(part[3].vt, VT_DISPATCH);
  IAccessible *partObject = nullptr;
  ASSERT_EQ(part[3].pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void **>(&partObject)), S_OK);
  EXPECT_EQ(RoleOf(partObject), ROLE_SYSTEM_CLIENT);
  partObject->Release();
  // Drops the references that AccessibleChildren put into the variants; the one from
  // QueryInterface was released separately.
  for (VARIANT &v : part) VariantClear(&v);
}

class Accessibility : public ::testing::Test {
 protected:
  // The system hands the object across WM_GETOBJECT through COM marshalling.
  void SetUp() override {
#ifdef _WIN32
    // Paired with CoUninitialize in TearDown, which runs after the locals of the test body, its
    // TestWindows included, are destroyed.
    CoInitialize(nullptr);
#endif
  }
  void TearDown() override {
#ifdef _WIN32
    CoUninitialize();
#endif
  }
};

TEST_F(Accessibility, AWindowThatAnswersGivesItsOwnObject) {
  TestWindows windows;
  auto *list = new TreeNode(ROLE_SYSTEM_LIST, OLESTR("Options"), {10, 20, 110, 220});
  windows.SetAnswer([list](HWND, UINT message, WPARAM wParam, LPARAM lParam, bool *handled) -> LRESULT {
    // The object id is the low 32 bits of lParam, hence the cast. Leaving *handled false sends the
    // message on to DefWindowProcW, and the 0 returned here is dropped.
    if (message != WM_GETOBJECT || static_cast<LONG>(lParam) != OBJID_WINDOW) return 0;
    *handled = true;
    // Packs the object into the message result, which AccessibleObjectFromWindow turns back into
    // an interface pointer.
    return LresultFromObject(IID_IAccessible, wParam, list);
  });
  const HWND window = windows.Create(WS_POPUP, 10, 20, 100, 200, nullptr, OLESTR("Opera"));
  IAccessible *object = nullptr;
  ASSERT_EQ(
      AccessibleObjectFromWindow(window, OBJID_WINDOW, IID_IAccessible, reinterpret_cast<void **>(&object)),
      S_OK);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(RoleOf(object), ROLE_SYSTEM_LIST);
  EXPECT_EQ(NameOf(object), OLESTR("Options"));
  // COM promises a stable pointer for IUnknown only, so both sides are asked for it before they
  // are compared.
  IUnknown *identity = nullptr, *listIdentity = nullptr;
  object->QueryInterface(IID_IUnknown, reinterpret_cast<void **>(&identity));
  list->QueryInterface(IID_IUnknown, reinterpret_cast<void **>(&listIdentity));
  EXPECT_EQ(identity, listIdentity) << "the very object, within the process";
  identity->Release();
  listIdentity->Release();
  object->Release();
  // The windows outlive this list, as they are destroyed at the end of the test. Removing the
  // answer first keeps a late WM_GETOBJECT from reaching a deleted object.
  windows.SetAnswer(nullptr);
  EXPECT_EQ(list->Release(), 0u) << "no reference left behind";
}

TEST_F(Accessibility, AWindowThatDoesNotAnswerGetsTheDefaultObjects) {
  TestWindows windows;
  const HWND window =
      windows.Create(WS_POPUP | WS_BORDER | WS_VISIBLE, 40, 30, 200, 150, nullptr, OLESTR("Frame"));
  const HWND first = windows.Create(WS_CHILD | WS_VISIBLE, 5, 5, 50, 20, window, OLESTR("First"));
  const HWND second = windows.Create(WS_CHILD | WS_VISIBLE, 5, 40, 60, 30, window, OLESTR("Second"));

  IAccessible *frame = nullptr;
  ASSERT_EQ(
      AccessibleObjectFromWindow(window, OBJID_WINDOW, IID_IAccessible, reinterpret_cast<void **>(&frame)),
      S_OK);
  // The position plus the size: 40 + 200 = 240 and 30 + 150 = 180.
  ExpectWindowObject(frame, OLESTR("Frame"), {40, 30, 240, 180});
  frame->Release();

  IAccessible *client = nullptr;
  ASSERT_EQ(
      AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void **>(&client)),
      S_OK);
  EXPECT_EQ(RoleOf(client), ROLE_SYSTEM_CLIENT);
  const int border = GetSystemMetrics(SM_CXBORDER);
  // WS_BORDER without a caption takes one thin border from each side, so a border of 1 gives {41,
  // 31, 239, 179}.
  ExpectRect(LocationOf(client), {40 + border, 30 + border, 240 - border, 180 - border}, "client object");
  LONG count = 0;
  ASSERT_EQ(client->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, 2) << "one child per child window";

  VARIANT children[2];
  LONG obtained = 0;
  ASSERT_EQ(AccessibleChildren(client, 0, 2, children, &obtained), S_OK);
  ASSERT_EQ(obtained, 2);
  // The children are expected in the order they were created.
  const HWND windowsInOrder[] = {first, second};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(children[i].vt, VT_DISPATCH) << i;
    IAccessible *child = nullptr;
    ASSERT_EQ(children[i].pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void **>(&child)), S_OK);
    RECT expected;
    // Create took client coordinates of the parent, while accLocation answers in screen
    // coordinates. With a border of 1 the first child's corner is at 40 + 1 + 5 = 46 and 30 + 1 +
    // 5 = 36.
    GetWindowRect(windowsInOrder[i], &expected);
    ExpectWindowObject(child, nullptr, expected);
    child->Release();
    VariantClear(&children[i]);
  }
  client->Release();
}

TEST_F(Accessibility, ChildrenComeInOrderAsSimpleElementsOrObjects) {
  auto *list = new TreeNode(ROLE_SYSTEM_LIST, OLESTR("List"), {0, 0, 100, 60});
  auto *item = new TreeNode(ROLE_SYSTEM_LISTITEM, OLESTR("Item"), {0, 20, 100, 40});
  // A null child stands for a simple element: get_accChild answers S_FALSE for it, and
  // AccessibleChildren then reports its id in place of an object.
  list->AddChild(nullptr);
  list->AddChild(item);
  list->AddChild(nullptr);

  VARIANT children[3];
  // Starts at a value no count can have, so the call must really write it.
  LONG obtained = -1;
  ASSERT_EQ(AccessibleChildren(list, 0, 3, children, &obtained), S_OK);
  ASSERT_EQ(obtained, 3);
  EXPECT_EQ(children[0].vt, VT_I4);
  EXPECT_EQ(children[0].lVal, 1) << "a simple element is its child id, counted from 1";
  ASSERT_EQ(children[1].vt, VT_DISPATCH);
  // The cast gives the IDispatch base pointer, the same one that get_accChild hands out.
  EXPECT_EQ(children[1].pdispVal, static_cast<IDispatch *>(item));
  EXPECT_EQ(children[2].vt, VT_I4);
  EXPECT_EQ(children[2].lVal, 3);
  for (VARIANT &child : children) VariantClear(&child);

  VARIANT rest[5];
  // The start index counts from 0 while child ids count from 1. Starting at 1 skips the first
  // child and leaves two of the five asked for: the item, then the element with id 3.
  ASSERT_EQ(AccessibleChildren(list, 1, 5, rest, &obtained), S_FALSE) << "fewer than asked for";
  ASSERT_EQ(obtained, 2);
  EXPECT_EQ(rest[0].vt, VT_DISPATCH);
  EXPECT_EQ(rest[1].vt, VT_I4);
  EXPECT_EQ(rest[1].lVal, 3);
  // The entries past `obtained` are not initialised here, so only the obtained ones are cleared.
  for (LONG i = 0; i < obtained; ++i) VariantClear(&rest[i]);

  // Holds only once both arrays are cleared, since each held a reference to the item as well.
  EXPECT_EQ(item->References(), 2u) << "the list's and the creator's";
  // Gives up the creator's reference; the list's own goes when the list is deleted on the next
  // line, and the item goes with it.
  item->Release();
  EXPECT_EQ(list->Release(), 0u);
}

}  // namespace
