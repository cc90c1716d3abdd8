// The host's page functions live in a world of their own: a page that takes
// the host's registry key first, or replaces the DOM functions the host
// uses, changes nothing the host finds, measures or clicks.
#include "chromium_test.h"

namespace qx::host::engine::testing {
namespace {

constexpr const char *kDeceivingPage = R"(<!DOCTYPE html><html><body>
<input id="box" type="checkbox" style="width:30px;height:30px">
<p id="note">Fresh tea</p>
<script>
const fake = {scan() { return []; }, rect() { return null; }, at() { return -1; }};
Object.defineProperty(window, Symbol.for('qxhost.registry'), {value: fake});
document.querySelectorAll = () => [];
document.querySelector = () => null;
document.createTreeWalker = () => { throw new Error('no walking'); };
document.elementFromPoint = () => null;
Element.prototype.getBoundingClientRect = () => ({left: 0, top: 0, right: 0, bottom: 0});
</script></body></html>)";

TEST_F(ChromiumTest, APageCannotDeceiveTheHostsFunctions) {
  Load(kDeceivingPage);
  // html, head, body, input, p, script
  EXPECT_EQ(6u, page_->Elements().size());
  const ElementId box = IdOf(u"box");
  const std::optional<Rect> rect = page_->ElementRect(box);
  ASSERT_TRUE(rect);
  EXPECT_EQ(30, rect->Width());
  EXPECT_EQ(box, page_->ElementAt(CentreOf(box)));
  ClickAt(CentreOf(box));
  EXPECT_EQ(VARIANT_TRUE, Get(Element(u"box").Get(), u"checked").boolVal);
  EXPECT_EQ(u"Fresh tea", TextOf(Get(Element(u"note").Get(), u"textContent")));
}

}  // namespace
}  // namespace qx::host::engine::testing
