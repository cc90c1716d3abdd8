#include "webcontrols/select/highlight_band.h"

#include <cstdint>
#include <vector>

#include "framework/errors/throw_if_failed.h"
#include "qxcom/com_ptr.h"

namespace qxOpenAppHook {
namespace {

enum : int {
  kLocationPixelRead = 11,
  kLocationPictureSize = 47,
  kLocationPictureExtent = 52,
};

// Colours compare by their high four bits of each channel, so that a theme's
// slightly different shade of the highlight still counts.
constexpr DWORD kSignificantBits = 0xF0F0F0;
// A blue that counts as the highlight whatever the system's colour.
constexpr DWORD kInactiveHighlight = 0xF09010;
// What a picture answers for a pixel it cannot read, as the system's pixel
// read does (no colour value has bits above the blue channel).
constexpr DWORD kUnreadablePixel = 0xFFFFFFFF;
constexpr std::uint64_t kOtherWeight = 255;

using Sums = std::vector<std::uint64_t>;

struct PixelWeights {
  IqxPicture *picture;
  // The system's colour for selected items, read once for the picture: a
  // read for every pixel would cost more than the pixel itself.
  DWORD highlight = GetSysColor(COLOR_HIGHLIGHT) & kSignificantBits;

  // 0 for the highlight, 255 for anything else.
  std::uint64_t Weight(LONG x, LONG y) const {
    const DWORD colour = picture->GetPixel(x, y);
    if (colour == kUnreadablePixel) throw CqxBadHRInvokeException(E_FAIL, kLocationPixelRead);
    const DWORD significant = colour & kSignificantBits;
    return significant == highlight || significant == kInactiveHighlight ? 0 : kOtherWeight;
  }
};

LONG Extent(LONG value) {
  if (value < 0) throw CqxBadHRInvokeException(E_UNEXPECTED, kLocationPictureExtent);
  return value;
}

// A row or column at or below the threshold looks like the highlight.
bool InBand(const Sums &sums, LONG index, std::uint64_t threshold) {
  return sums[static_cast<size_t>(index)] <= threshold;
}

}  // namespace

RECT FindHighlightBand(IqxPicture *picture) {
  qx::com::ComPtr<IqxPictureSize> size;
  HRESULT hr = picture->GetSize(size.ReleaseAndGetAddressOf());
  if (SUCCEEDED(hr) && !size) hr = E_POINTER;
  ThrowIfFailed(hr, kLocationPictureSize);
  const LONG width = Extent(size->GetWidth());
  const LONG height = Extent(size->GetHeight());
  const PixelWeights pixels{picture};
  RECT band{0, 0, width, height};

  Sums rows(static_cast<size_t>(height), 0);
  for (LONG y = band.top; y < band.bottom; ++y)
    for (LONG x = band.left; x < band.right; ++x) rows[static_cast<size_t>(y)] += pixels.Weight(x, y);
  std::uint64_t rowMin = 0, rowMax = 0;
  for (size_t y = 0; y < rows.size(); ++y) {
    if (y == 0 || rows[y] < rowMin) rowMin = rows[y];
    if (y == 0 || rows[y] > rowMax) rowMax = rows[y];
  }
  const std::uint64_t rowThreshold = rowMax - (rowMax - rowMin) / 10;

  // A single highlighted row (a focus line, an underline) starts no band:
  // it takes two in a row, or the picture's last row.
  for (LONG m = band.top; m < band.bottom; ++m, ++band.top) {
    if (InBand(rows, m, rowThreshold) && (m == height - 1 || InBand(rows, m + 1, rowThreshold))) break;
  }
  for (LONG k = band.bottom - 1; band.top < k; --k, --band.bottom) {
    if (InBand(rows, k, rowThreshold) && (k == 0 || InBand(rows, k - 1, rowThreshold))) break;
  }

  Sums columns(static_cast<size_t>(width), 0);
  for (LONG x = band.left; x < band.right; ++x)
    for (LONG y = band.top; y < band.bottom; ++y) columns[static_cast<size_t>(x)] += pixels.Weight(x, y);
  std::uint64_t columnMin = 0;
  for (size_t x = 0; x < columns.size(); ++x)
    if (x == 0 || columns[x] < columnMin) columnMin = columns[x];
  const std::uint64_t columnThreshold = columnMin + columnMin / 10;

  while (band.left < band.right && !InBand(columns, band.left, columnThreshold)) ++band.left;
  for (LONG c = band.right - 1; band.left < c && !InBand(columns, c, columnThreshold); --c) --band.right;
  return band;
}

}  // namespace qxOpenAppHook
