// Any bytes as a page: it loads, every element has a rectangle, every point
// of the view hits an element of the page, its picture can be drawn, and
// clicks, keys and the wheel on its elements leave it whole.
#include <qxwin/clock.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/engine/builtin/builtin_engine.h"

namespace {

using namespace qx::host::engine;

constexpr std::int32_t kStep = 7;         // points probed across the view
constexpr std::size_t kMostClicked = 24;  // elements clicked, spread over the page

void Probe(Page &page, const PageOptions &options) {
  for (std::int32_t y = 0; y < options.placement.viewHeight; y += kStep)
    for (std::int32_t x = 0; x < options.placement.viewWidth; x += kStep)
      if (!page.ElementRect(page.ElementAt({x, y}))) std::abort();
}

void Drive(Page &page, const std::vector<ElementEntry> &elements) {
  const std::size_t stride = elements.size() / kMostClicked + 1;
  for (std::size_t i = 0; i < elements.size(); i += stride) {
    const Rect box = *page.ElementRect(elements[i].id);
    const Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    MouseInput input;
    input.at = centre;
    input.modifiers.shift = i % 3 == 1;
    input.doubleClick = i % 5 == 4;
    page.Click(input);
    page.Wheel(centre, i % 2 ? 1 : -1);
    page.Keys(u"[Down]a[BS][Up]");
    Sleep(100);
    if (const std::optional<PopupState> popup = page.Popup()) {
      const auto picture = page.CapturePopup({});
      if (picture.Width() != popup->screen.Width() || picture.Height() != popup->screen.Height())
        std::abort();
      page.ClickPopup({5, 5});
      page.Keys(u"[Esc]");
      Sleep(100);
    }
    if (page.Dialog()) page.CloseDialog(true);
    if (page.Unloaded()) return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  qx::platform::UseVirtualClock();
  PageOptions options;
  options.placement.viewWidth = 240;
  options.placement.viewHeight = 180;
  options.placement.screen = {0, 0, 240, 200};
  builtin::BuiltinEngine engine;
  const std::unique_ptr<Page> page =
      engine.LoadHtml(std::string_view(reinterpret_cast<const char *>(data), size), options);
  const std::vector<ElementEntry> elements = page->Elements();
  for (const ElementEntry &element : elements)
    if (!page->ElementRect(element.id) || !element.object) std::abort();
  Probe(*page, options);
  const auto picture = page->Capture({0, 0, 240, 180}, {});
  if (picture.Width() != 240 || picture.Height() != 180) std::abort();
  Drive(*page, elements);
  if (!page->Unloaded()) Probe(*page, options);
  return 0;
}
