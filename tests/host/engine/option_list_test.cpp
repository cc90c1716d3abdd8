// A select's option list is kept between reads and worked out anew once the
// tree's shape has changed: an option added, or one moved into a group.
#include <gtest/gtest.h>

#include "host/engine/builtin/form_controls.h"
#include "host/engine/builtin/html_parser.h"

namespace qx::host::engine::builtin {
namespace {

ElementId ById(const DomTree &tree, qx::com::WStringView id) {
  for (std::size_t i = 0; i < tree.nodes.size(); ++i)
    if (const qx::com::WString *value = tree.nodes[i].Attribute("id"); value && *value == id)
      return static_cast<ElementId>(i);
  return kNoElement;
}

ElementId AddNode(DomTree &tree, ElementId parent, const char *tag) {
  DomNode node;
  node.tag = tag;
  node.parent = parent;
  tree.nodes.push_back(std::move(node));
  const auto id = static_cast<ElementId>(tree.nodes.size() - 1);
  tree[parent].children.push_back(id);
  tree.ShapeChanged();
  return id;
}

TEST(OptionListTest, TheListFollowsChangesOfTheTreesShapeAndEachSelectKeepsItsOwn) {
  DomTree tree = ParseHtml(
      "<select id=tea><option>Apple<option selected>Banana</select>"
      "<select id=size><option>Small</select>");
  const ElementId tea = ById(tree, u"tea"), size = ById(tree, u"size");
  ASSERT_EQ(2u, OptionsOf(tree, tea).size());
  ASSERT_EQ(1u, OptionsOf(tree, size).size());

  const ElementId cherry = AddNode(tree, tea, "option");
  EXPECT_EQ(3u, OptionsOf(tree, tea).size());
  EXPECT_EQ(2, OptionIndex(tree, cherry));

  // An option of a group counts in its select's list, in document order.
  const ElementId group = AddNode(tree, tea, "optgroup");
  const ElementId grouped = AddNode(tree, group, "option");
  EXPECT_EQ(grouped, OptionsOf(tree, tea).back());
  SetOptionSelected(tree, grouped, true);
  EXPECT_EQ(3, SelectedIndex(tree, tea));
  EXPECT_EQ(1u, OptionsOf(tree, size).size());
  EXPECT_TRUE(OptionsOf(tree, kNoElement).empty());
}

}  // namespace
}  // namespace qx::host::engine::builtin
