/*
 * Reads and writes single pixels at depths from 1 to 32 bits, and builds on that to scale a bitmap
 * or turn it into the 32-bit device form. Resized() copies raw values, so the format stays;
 * ToDeviceBitmap() goes through Pixel(), which resolves colour tables and masks. Coordinates are
 * not checked here: x and y must lie within the bitmap.
 */
#include <bit>

#include "kernel/bitmap_object.h"

namespace qx::platform {
namespace {

// A positive biHeight means that the bottom row is stored first: with height 4, y 0 is stored row
// 3.
std::size_t StoredRow(const BitmapObject &bitmap, LONG y) {
  return static_cast<std::size_t>(bitmap.header.biHeight < 0 ? y : bitmap.Height() - 1 - y);
}

// The pixel's value as stored: a colour index, or the packed colour.
DWORD RawPixel(const BitmapObject &bitmap, LONG x, LONG y) {
  const BYTE *row = bitmap.bits.data() + StoredRow(bitmap, y) * bitmap.Stride();
  const auto column = static_cast<std::size_t>(x);
  switch (bitmap.header.biBitCount) {
    case 1:
      // The leftmost pixel is the highest bit: column 10 is in byte 1, shifted by 5.
      return (row[column / 8] >> (7 - column % 8)) & 1;
    case 4:
      return (row[column / 2] >> (column % 2 ? 0 : 4)) & 0xF;
    case 8:
      return row[column];
    case 16:
      return row[column * 2] | row[column * 2 + 1] << 8;
    case 24:
      return row[column * 3] | row[column * 3 + 1] << 8 | row[column * 3 + 2] << 16;
    default:
      return row[column * 4] | row[column * 4 + 1] << 8 | row[column * 4 + 2] << 16 |
             static_cast<DWORD>(row[column * 4 + 3]) << 24;
  }
}

void SetRawPixel(BitmapObject &bitmap, LONG x, LONG y, DWORD value) {
  BYTE *row = bitmap.bits.data() + StoredRow(bitmap, y) * bitmap.Stride();
  const auto column = static_cast<std::size_t>(x);
  const WORD depth = bitmap.header.biBitCount;
  if (depth < 8) {
    const std::size_t perByte = 8 / depth;
    // Counts from the high end of the byte: at depth 4, column 0 shifts by 4 and column 1 by 0; at
    // depth 1, column 9 lands in byte 1 with shift 6.
    const unsigned shift = static_cast<unsigned>(8 - depth * (column % perByte + 1));
    const auto mask = static_cast<BYTE>(((1u << depth) - 1) << shift);
    row[column / perByte] = static_cast<BYTE>((row[column / perByte] & ~mask) | ((value << shift) & mask));
    return;
  }
  for (std::size_t i = 0; i < depth / 8u; ++i)
    row[column * (depth / 8u) + i] = static_cast<BYTE>(value >> (8 * i));
}

// One channel of a packed colour, scaled to 8 bits.
BYTE Channel(DWORD value, DWORD mask) {
  // A zero mask would make the shift count 32 and the maximum 0, a division by zero.
  if (mask == 0) return 0;
  const DWORD field = (value & mask) >> std::countr_zero(mask);
  const DWORD maximum = mask >> std::countr_zero(mask);
  // A 5-bit field of 16 gives 16 * 255 / 31 = 131, and the maximum of 31 gives 255.
  return static_cast<BYTE>(field * 255 / maximum);
}

}  // namespace

std::size_t BitmapObject::Stride() const {
  // Rounds a row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so 3 words or 12
  // bytes.
  return (static_cast<std::size_t>(header.biWidth) * header.biBitCount + 31) / 32 * 4;
}

RGBQUAD BitmapObject::Pixel(LONG x, LONG y) const {
  const DWORD value = RawPixel(*this, x, y);
  // The table may be shorter than the depth allows; an index past its end reads as black.
  if (header.biBitCount <= 8) return value < colors.size() ? colors[value] : RGBQUAD{0, 0, 0, 0};
  DWORD red = 0xFF0000, green = 0xFF00, blue = 0xFF;
  if (header.biCompression == BI_BITFIELDS) {
    red = masks[0], green = masks[1], blue = masks[2];
  } else if (header.biBitCount == 16) {
    // Without masks, 16 bits hold 5 each for red, green and blue, with the top bit unused.
    red = 0x7C00, green = 0x3E0, blue = 0x1F;
  }
  return RGBQUAD{Channel(value, blue), Channel(value, green), Channel(value, red), 0};
}

BitmapObject Resized(const BitmapObject &bitmap, LONG width, LONG height) {
  BitmapObject resized = bitmap;
  resized.header.biWidth = width;
  resized.header.biHeight = bitmap.header.biHeight < 0 ? -height : height;
  resized.header.biSizeImage = static_cast<DWORD>(resized.Stride() * static_cast<std::size_t>(height));
  resized.bits.assign(resized.header.biSizeImage, 0);
  for (LONG y = 0; y < height; ++y) {
    for (LONG x = 0; x < width; ++x) {
      // Truncation picks the source pixel: going from 2 columns to 4 reads 0, 0, 1, 1.
      SetRawPixel(resized, x, y,
                  RawPixel(bitmap, static_cast<LONG>(static_cast<long long>(x) * bitmap.Width() / width),
                           static_cast<LONG>(static_cast<long long>(y) * bitmap.Height() / height)));
    }
  }
  return resized;
}

BitmapObject ToDeviceBitmap(const BitmapObject &bitmap) {
  BitmapObject device{};
  device.header = bitmap.header;
  device.header.biHeight = -bitmap.Height();
  // The depth has to be set before Stride() is called below, which reads it.
  device.header.biBitCount = 32;
  device.header.biCompression = BI_RGB;
  device.header.biClrUsed = 0;
  device.header.biSizeImage = static_cast<DWORD>(device.Stride() * static_cast<std::size_t>(bitmap.Height()));
  device.bits.resize(device.header.biSizeImage);
  for (LONG y = 0; y < bitmap.Height(); ++y) {
    for (LONG x = 0; x < bitmap.Width(); ++x) {
      const RGBQUAD color = bitmap.Pixel(x, y);
      // The fourth byte stays 0, so alpha in the source is dropped.
      SetRawPixel(device, x, y, color.rgbBlue | color.rgbGreen << 8 | color.rgbRed << 16);
    }
  }
  return device;
}

}  // namespace qx::platform
