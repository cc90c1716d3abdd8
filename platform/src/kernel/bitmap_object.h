// Bitmaps as GDI holds them, for the platform functions that load, describe
// or read them. A device bitmap has 32 bits per pixel in top-down rows; a DIB
// section keeps the depth, colours and row order it was loaded with.
#pragma once
#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace qx::platform {

// Large enough for any picture of a desktop; small enough that no size of
// a bitmap can overflow.
inline constexpr LONG kMaxBitmapSide = 1 << 15;

struct BitmapObject {
  BITMAPINFOHEADER header;  // biSize 40; biHeight < 0 for top-down rows; biSizeImage filled
  DWORD masks[3];           // red, green, blue, for BI_BITFIELDS
  std::vector<RGBQUAD> colors;
  std::vector<BYTE> bits;  // rows padded to 4 bytes
  bool dibSection;

  LONG Width() const { return header.biWidth; }
  LONG Height() const { return header.biHeight < 0 ? -header.biHeight : header.biHeight; }
  std::size_t Stride() const;
  // The colour at a point, y counted from the top.
  RGBQUAD Pixel(LONG x, LONG y) const;
};

// A packed bitmap as Windows stores it in a resource: the header, its colour
// masks and table, then the pixels (at bitsOffset when given, as a file's
// header says). Empty for anything damaged or of a kind not read here
// (compressed, core headers).
std::optional<BitmapObject> DecodePackedBitmap(std::span<const BYTE> packed,
                                               std::optional<std::size_t> bitsOffset = std::nullopt);
// Stretched to another size by the nearest pixel, keeping its format.
BitmapObject Resized(const BitmapObject &bitmap, LONG width, LONG height);
BitmapObject ToDeviceBitmap(const BitmapObject &bitmap);

// The handles: each owns its bitmap until DeleteObject.
HBITMAP AddBitmap(BitmapObject bitmap);
const BitmapObject *FindBitmap(HGDIOBJ handle);
bool DeleteBitmap(HGDIOBJ handle);

}  // namespace qx::platform
