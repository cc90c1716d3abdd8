// The search for an accessible descendant: roles, ordinals counted among the
// children of each parent, depth, visibility inside the parent, rectangle
// and point filters, and a failed location read that ends the search; and
// the scroll bar cut from an item.
#include "webcontrols/presto/accessible_descendant.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "host/desktop/accessible_node.h"
#include "qxcom/bstr.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::host::desktop::AccessibleNode;

constexpr LONG kList = ROLE_SYSTEM_LIST, kItem = ROLE_SYSTEM_LISTITEM, kClient = ROLE_SYSTEM_CLIENT,
               kPane = ROLE_SYSTEM_PANE;
constexpr RECT kNoLocation{-1, -1, -1, -1};

// Objects named by their text; a location of kNoLocation cannot be read.
class Tree {
 public:
  AccessibleNode &Add(const char *name, LONG role, RECT location, const char *parent = nullptr) {
    const bool readable = !EqualRect(&location, &kNoLocation);
    ComPtr<AccessibleNode> node = qx::com::MakeObject<AccessibleNode>(
        role, qx::com::WString(name, name + std::char_traits<char>::length(name)),
        [location, readable]() -> std::optional<RECT> {
          if (!readable) return std::nullopt;
          return location;
        });
    if (parent) nodes_.at(parent)->AddChild(node);
    nodes_[name] = node;
    return *node.Get();
  }
  IAccessible *Root(const char *name) { return nodes_.at(name).Get(); }

 private:
  std::map<std::string, ComPtr<AccessibleNode>> nodes_;
};

std::string NameOf(const ComPtr<IAccessible> &found) {
  if (!found) return "none";
  qx::com::Bstr name;
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  if (FAILED(found->get_accName(self, name.Out()))) return "?";
  const qx::com::WString text = name.Str();
  return std::string(text.begin(), text.end());
}

struct Search {
  const char *what;
  LONG role;
  std::optional<RECT> rectangle;
  POINT point;
  LONG ordinal;
  LONG depth;
  bool visibleOnly;
  const char *expected;
};

std::string Found(IAccessible *root, const Search &search) {
  return NameOf(FindAccessibleDescendant(root, search.role, search.rectangle ? &*search.rectangle : nullptr,
                                         search.point, search.ordinal, search.depth, search.visibleOnly));
}

// A pop-up list: a list of three rows, one more row that lies outside the
// list, and two rows beside the list.
TEST(AccessibleDescendantTest, OrdinalsCountPerParentWithinTheDepthAndVisibility) {
  Tree tree;
  tree.Add("window", ROLE_SYSTEM_WINDOW, {0, 0, 100, 100});
  tree.Add("list", kList, {0, 0, 100, 60}, "window");
  tree.Add("row 0", kItem, {0, 0, 100, 20}, "list");
  tree.Add("row 1", kItem, {0, 20, 100, 40}, "list");
  tree.Add("row 2", kItem, {0, 40, 100, 60}, "list");
  tree.Add("row 3, below the list", kItem, {0, 60, 100, 80}, "list");
  tree.Add("beside 0", kItem, {0, 60, 100, 80}, "window");
  tree.Add("beside 1", kItem, {0, 80, 100, 100}, "window");

  const Search searches[] = {
      {"the first item, depth first", kItem, {}, kAnyPoint, kFirstMatch, kAnyDepth, true, "row 0"},
      {"ordinal 2 inside the list", kItem, {}, kAnyPoint, 2, kAnyDepth, true, "row 2"},
      {"ordinal 3 counts the list's rows only, not those beside it",
       kItem,
       {},
       kAnyPoint,
       3,
       kAnyDepth,
       true,
       "none"},
      {"a row outside its parent counts when all are searched",
       kItem,
       {},
       kAnyPoint,
       3,
       kAnyDepth,
       false,
       "row 3, below the list"},
      {"depth 1 sees only the window's children", kItem, {}, kAnyPoint, 1, 1, true, "beside 1"},
      {"depth 2 reaches the rows", kItem, {}, kAnyPoint, 1, 2, true, "row 1"},
      {"depth 0 finds nothing", kItem, {}, kAnyPoint, kFirstMatch, 0, true, "none"},
      {"any role: the first child", kAnyRole, {}, kAnyPoint, kFirstMatch, kAnyDepth, true, "list"},
      {"any role, ordinal 1 inside the first child", kAnyRole, {}, kAnyPoint, 1, kAnyDepth, true, "row 1"},
      {"a point picks the child it lies in", kItem, {}, {50, 90}, kFirstMatch, kAnyDepth, true, "beside 1"},
      {"a point inside the list", kItem, {}, {50, 45}, kFirstMatch, kAnyDepth, true, "row 2"},
      {"a point outside everything", kItem, {}, {150, 45}, kFirstMatch, kAnyDepth, true, "none"},
  };
  for (const Search &search : searches)
    EXPECT_EQ(search.expected, Found(tree.Root("window"), search)) << search.what;
}

// A page window: a pane holding two list boxes' clients, the second holding
// a client of its own.
TEST(AccessibleDescendantTest, ARectangleFilterMatchesOnlyItsOwnRectangleAndLooksInsideOverlaps) {
  Tree tree;
  tree.Add("window", ROLE_SYSTEM_WINDOW, {0, 0, 300, 300});
  tree.Add("pane", kPane, {0, 0, 300, 300}, "window");
  tree.Add("first box", kClient, {10, 10, 110, 60}, "pane");
  tree.Add("second box", kClient, {10, 70, 110, 170}, "pane");
  tree.Add("inner", kClient, {12, 72, 108, 168}, "second box");

  const Search searches[] = {
      {"the rectangle itself", kClient, RECT{10, 70, 110, 170}, kAnyPoint, kFirstMatch, kAnyDepth, false,
       "second box"},
      {"an overlapping client is looked into, not taken", kClient, RECT{12, 72, 108, 168}, kAnyPoint,
       kFirstMatch, kAnyDepth, false, "inner"},
      {"no client has the rectangle", kClient, RECT{20, 20, 50, 50}, kAnyPoint, kFirstMatch, kAnyDepth, false,
       "none"},
      {"nothing intersects", kClient, RECT{200, 200, 250, 250}, kAnyPoint, kFirstMatch, kAnyDepth, false,
       "none"},
      {"the pane has the window's rectangle, but not the role", kClient, RECT{0, 0, 300, 300}, kAnyPoint,
       kFirstMatch, kAnyDepth, false, "none"},
      {"the rectangle of the pane with its role", kPane, RECT{0, 0, 300, 300}, kAnyPoint, kFirstMatch,
       kAnyDepth, false, "pane"},
  };
  for (const Search &search : searches)
    EXPECT_EQ(search.expected, Found(tree.Root("window"), search)) << search.what;
}

TEST(AccessibleDescendantTest, ALocationThatCannotBeReadEndsTheWholeSearch) {
  struct Case {
    const char *what;
    const char *unreadable;
    bool visibleOnly;
    const char *expected;
  };
  const Case cases[] = {
      {"all readable", nullptr, true, "row"},
      {"a child before the match, deep down", "broken", false, "none"},
      {"the parent, for the visibility test", "window", true, "none"},
      {"the parent, when visibility is not asked", "window", false, "row"},
  };
  for (const Case &c : cases) {
    Tree tree;
    auto location = [&c](const char *name, RECT rect) {
      return c.unreadable && std::string(c.unreadable) == name ? kNoLocation : rect;
    };
    tree.Add("window", ROLE_SYSTEM_WINDOW, location("window", {0, 0, 100, 100}));
    tree.Add("list", kList, {0, 0, 100, 50}, "window");
    tree.Add("broken", kClient, location("broken", {0, 0, 100, 20}), "list");
    tree.Add("row", kItem, {0, 50, 100, 70}, "window");
    EXPECT_EQ(c.expected, Found(tree.Root("window"),
                                {"", kItem, {}, kAnyPoint, kFirstMatch, kAnyDepth, c.visibleOnly, ""}))
        << c.what;
  }
}

TEST(AccessibleDescendantTest, AParentWithoutChildrenOrNoParentFindsNothing) {
  Tree tree;
  tree.Add("alone", kItem, {0, 0, 10, 10});
  EXPECT_FALSE(FindAccessibleDescendant(tree.Root("alone"), kAnyRole, nullptr, kAnyPoint, kFirstMatch,
                                        kAnyDepth, false));
  EXPECT_FALSE(
      FindAccessibleDescendant(nullptr, kAnyRole, nullptr, kAnyPoint, kFirstMatch, kAnyDepth, false));
}

}  // namespace
}  // namespace qxOpenAppHook::testing

namespace qxOpenAppHook::testing {
namespace {

TEST(ScrollBarCutTest, AVisibleScrollBarIsCutFromTheSideOfTheItemItLiesOn) {
  struct Case {
    const char *what;
    RECT bar;
    RECT expected;
  };
  const Case cases[] = {
      {"a bar on the right", {90, 0, 100, 60}, {0, 20, 90, 40}},
      {"a bar on the left", {0, 0, 10, 60}, {10, 20, 100, 40}},
      {"a bar outside the list is not seen", {200, 0, 210, 60}, {0, 20, 100, 40}},
  };
  for (const Case &c : cases) {
    Tree tree;
    tree.Add("list", kList, {0, 0, 100, 60});
    tree.Add("pane", kPane, {0, 0, 100, 60}, "list");
    tree.Add("bar", ROLE_SYSTEM_SCROLLBAR, c.bar, "pane");
    RECT item{0, 20, 100, 40};
    CutScrollBar(tree.Root("list"), item);
    EXPECT_TRUE(EqualRect(&item, &c.expected)) << c.what << ": " << item.left << "," << item.right;
  }
}

}  // namespace
}  // namespace qxOpenAppHook::testing
