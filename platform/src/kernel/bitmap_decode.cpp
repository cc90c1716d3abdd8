/*
 * Turns the bytes of a packed bitmap into a BitmapObject, or gives nothing if a field or a length
 * does not hold up. It works front to back through header, masks, colour table and pixels, with
 * the variable at marking the next part and each length checked before its copy. The header's
 * values decide the later sizes, so they are checked first.
 */
#include <cstring>
#include <limits>

#include "kernel/bitmap_object.h"

namespace qx::platform {
namespace {

// BITMAPINFOHEADER and its later versions (V2, V3, V4, V5) begin alike.
bool KnownHeaderSize(DWORD size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool KnownDepth(WORD bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

std::optional<BitmapObject> DecodePackedBitmap(std::span<const BYTE> packed,
                                               std::optional<std::size_t> bitsOffset) {
  BitmapObject bitmap{};
  if (packed.size() < sizeof bitmap.header) return std::nullopt;
  std::memcpy(&bitmap.header, packed.data(), sizeof bitmap.header);
  BITMAPINFOHEADER &header = bitmap.header;
  const bool bitfields = header.biCompression == BI_BITFIELDS;
  if (!KnownHeaderSize(header.biSize) || header.biPlanes != 1 || !KnownDepth(header.biBitCount) ||
      header.biWidth <= 0 || header.biWidth > kMaxBitmapSide || header.biHeight == 0 ||
      header.biHeight > kMaxBitmapSide || header.biHeight < -kMaxBitmapSide ||
      (header.biCompression != BI_RGB && !bitfields) ||
      (bitfields && header.biBitCount != 16 && header.biBitCount != 32)) {
    return std::nullopt;
  }
  std::size_t at = header.biSize;
  // With header size 40 the masks take bytes 40 to 51 and push the table to 52; with 108 they lie
  // at 40 inside the header, and the table starts at 108.
  if (bitfields) {
    // A plain header is followed by the masks; later versions hold them.
    const std::size_t masksAt = header.biSize == 40 ? at : 40;
    if (packed.size() < masksAt + sizeof bitmap.masks) return std::nullopt;
    std::memcpy(bitmap.masks, packed.data() + masksAt, sizeof bitmap.masks);
    if (header.biSize == 40) at += sizeof bitmap.masks;
  }
  // An 8-bit bitmap with biClrUsed 0 has the full 256 colours, 1024 bytes; with biClrUsed 16 it
  // has 64 bytes.
  const DWORD tableSize = header.biBitCount <= 8 ? (1u << header.biBitCount) : 0;
  if (header.biClrUsed > 256 || (tableSize && header.biClrUsed > tableSize)) return std::nullopt;
  // Deeper pixels may still carry a table (for palettes of devices): skipped.
  const DWORD colors = header.biClrUsed ? header.biClrUsed : tableSize;
  // biSize can exceed the data; the min keeps the subtraction from wrapping around.
  if (packed.size() - std::min(packed.size(), at) < colors * sizeof(RGBQUAD)) return std::nullopt;
  if (tableSize) {
    bitmap.colors.resize(colors);
    std::memcpy(bitmap.colors.data(), packed.data() + at, colors * sizeof(RGBQUAD));
  }
  // A given offset counts from the start of the info header, as the caller has cut off the 14-byte
  // file header: bfOffBits 54 arrives as 40.
  at = bitsOffset.value_or(at + colors * sizeof(RGBQUAD));
  const std::size_t size = bitmap.Stride() * static_cast<std::size_t>(bitmap.Height());
  if (at > packed.size() || packed.size() - at < size) return std::nullopt;
  bitmap.bits.assign(packed.begin() + static_cast<std::ptrdiff_t>(at),
                     packed.begin() + static_cast<std::ptrdiff_t>(at + size));
  // Masks and colours now have fields of their own, so the header is brought back to the plain
  // 40-byte form.
  header.biSize = sizeof header;
  header.biSizeImage = static_cast<DWORD>(size);
  header.biClrUsed = static_cast<DWORD>(bitmap.colors.size());
  return bitmap;
}

}  // namespace qx::platform
