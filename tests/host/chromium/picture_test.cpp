// Pictures from the browser's own pixels: a focused list box shows its
// selected rows in the colour the engine makes the system's highlight, and
// its other rows do not.
#include <map>

#include "chromium_test.h"

namespace qx::host::engine::testing {
namespace {

constexpr const char *kListBox = R"(<!DOCTYPE html><html><body>
<select id="extras" multiple size="4"><option selected>Lemon</option><option>Milk</option><option selected>Honey</option><option>Sugar</option></select>
</body></html>)";

// The colour most pixels of the area have.
render::Colour CommonColour(const render::Picture &picture, const Rect &area) {
  std::map<render::Colour, int> counts;
  for (std::int32_t y = area.top; y < area.bottom; ++y)
    for (std::int32_t x = area.left; x < area.right; ++x) ++counts[picture.At(x, y)];
  render::Colour common = 0;
  int most = 0;
  for (const auto &[colour, count] : counts)
    if (count > most) std::tie(common, most) = std::tie(colour, count);
  return common;
}

TEST_F(ChromiumTest, AScreenshotShowsTheSelectedRows) {
  Load(kListBox);
  const ElementId extras = IdOf(u"extras");
  page_->FocusElement(extras);
  const Rect box = *page_->ElementRect(extras);
  const render::Picture picture = page_->Capture(box, render::Palette{});
  ASSERT_EQ(box.Width(), picture.Width());
  ASSERT_EQ(box.Height(), picture.Height());
  std::vector<ElementId> options;
  for (const ElementEntry &entry : page_->Elements())
    if (entry.parent == extras) options.push_back(entry.id);
  ASSERT_EQ(4u, options.size());
  for (std::size_t i = 0; i < options.size(); ++i) {
    const Rect row = page_->ElementRect(options[i])->Moved(-box.left, -box.top);
    const bool selected = i == 0 || i == 2;
    EXPECT_EQ(selected ? chromium::kListBoxHighlight : render::Rgb(255, 255, 255), CommonColour(picture, row))
        << "row " << i;
  }
  // A picture of an area partly outside the view has the caller's colour there.
  const render::Picture edge = page_->Capture({-10, 0, 10, 10}, render::Palette{});
  EXPECT_EQ(render::Palette{}.window, edge.At(0, 0));
}

}  // namespace
}  // namespace qx::host::engine::testing
