// Any bytes as a page: it loads, every element has a rectangle, every point
// of the view hits an element of the page, and its picture can be drawn.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/engine/builtin/builtin_engine.h"

namespace {
constexpr std::int32_t kStep = 7;  // points probed across the view
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace qx::host::engine;
  PageOptions options;
  options.placement.viewWidth = 240;
  options.placement.viewHeight = 180;
  builtin::BuiltinEngine engine;
  const std::unique_ptr<Page> page =
      engine.LoadHtml(std::string_view(reinterpret_cast<const char *>(data), size), options);
  const std::vector<ElementEntry> elements = page->Elements();
  for (const ElementEntry &element : elements)
    if (!page->ElementRect(element.id) || !element.object) std::abort();
  for (std::int32_t y = 0; y < options.placement.viewHeight; y += kStep)
    for (std::int32_t x = 0; x < options.placement.viewWidth; x += kStep)
      if (!page->ElementRect(page->ElementAt({x, y}))) std::abort();
  const auto picture = page->Capture({0, 0, 240, 180}, {});
  if (picture.Width() != 240 || picture.Height() != 180) std::abort();
  return 0;
}
