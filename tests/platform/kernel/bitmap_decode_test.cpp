// Packed bitmaps as resources and files hold them: the kinds that are read,
// and damaged ones, which must be refused without reading past their end.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <vector>

#include "kernel/bitmap_object.h"

namespace {

using qx::platform::DecodePackedBitmap;

// A 2x2 bitmap of the given header, colour table and pixels.
std::vector<BYTE> Packed(BITMAPINFOHEADER header, std::vector<BYTE> tail) {
  std::vector<BYTE> bytes(sizeof header + tail.size());
  std::memcpy(bytes.data(), &header, sizeof header);
  if (!tail.empty()) std::memcpy(bytes.data() + sizeof header, tail.data(), tail.size());
  return bytes;
}

BITMAPINFOHEADER Header(WORD depth, DWORD compression = BI_RGB) {
  return BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 2, 2, 1, depth, compression, 0, 0, 0, 0, 0};
}

// Masks 5-6-5 follow a plain header and lie inside the later (V4) one; the
// top row of the pixels is pure red, pure blue.
TEST(BitmapDecode, ReadsColourMasksOfSixteenBitPixels) {
  const std::vector<BYTE> masks = {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0};
  const std::vector<BYTE> pixels = {0, 0, 0, 0, 0x00, 0xF8, 0x1F, 0x00};  // bottom row, then top row
  std::vector<BYTE> plain = masks, v4 = masks;
  plain.insert(plain.end(), pixels.begin(), pixels.end());
  v4.resize(108 - sizeof(BITMAPINFOHEADER), 0);  // the rest of the V4 header
  v4.insert(v4.end(), pixels.begin(), pixels.end());
  BITMAPINFOHEADER v4Header = Header(16, BI_BITFIELDS);
  v4Header.biSize = 108;
  for (const std::vector<BYTE> &bytes : {Packed(Header(16, BI_BITFIELDS), plain), Packed(v4Header, v4)}) {
    const auto bitmap = DecodePackedBitmap(bytes);
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->Pixel(0, 0).rgbRed, 255);
    EXPECT_EQ(bitmap->Pixel(0, 0).rgbBlue, 0);
    EXPECT_EQ(bitmap->Pixel(1, 0).rgbBlue, 255);
    EXPECT_EQ(bitmap->Pixel(1, 0).rgbGreen, 0);
  }
}

TEST(BitmapDecode, RefusesDamagedAndUnreadKinds) {
  const std::vector<BYTE> pixels24(16, 0);  // two rows of 8 bytes
  auto with = [](BITMAPINFOHEADER header, auto change) {
    change(header);
    return header;
  };
  struct Case {
    const char *what;
    std::vector<BYTE> bytes;
  };
  const Case cases[] = {
      {"shorter than a header", std::vector<BYTE>(20, 0)},
      {"core header", Packed(with(Header(24), [](auto &h) { h.biSize = 12; }), pixels24)},
      {"no width", Packed(with(Header(24), [](auto &h) { h.biWidth = 0; }), pixels24)},
      {"no height", Packed(with(Header(24), [](auto &h) { h.biHeight = 0; }), pixels24)},
      {"lowest height", Packed(with(Header(24), [](auto &h) { h.biHeight = INT32_MIN; }), pixels24)},
      {"huge width", Packed(with(Header(24), [](auto &h) { h.biWidth = 0x7FFFFFFF; }), pixels24)},
      {"two planes", Packed(with(Header(24), [](auto &h) { h.biPlanes = 2; }), pixels24)},
      {"three bits a pixel", Packed(Header(3), pixels24)},
      {"run-length compressed", Packed(Header(8, BI_RLE8), std::vector<BYTE>(2048, 0))},
      {"bit fields of 24-bit pixels", Packed(Header(24, BI_BITFIELDS), std::vector<BYTE>(64, 0))},
      {"more colours than indices",
       Packed(with(Header(1), [](auto &h) { h.biClrUsed = 3; }), std::vector<BYTE>(64, 0))},
      {"colour table cut short", Packed(Header(8), std::vector<BYTE>(100, 0))},
      {"pixels cut short", Packed(Header(24), std::vector<BYTE>(pixels24.begin(), pixels24.end() - 1))},
  };
  for (const Case &c : cases) EXPECT_FALSE(DecodePackedBitmap(c.bytes).has_value()) << c.what;
  EXPECT_TRUE(DecodePackedBitmap(Packed(Header(24), pixels24)).has_value()) << "the undamaged one";
  EXPECT_FALSE(DecodePackedBitmap(Packed(Header(24), pixels24), 41).has_value())
      << "pixels said to start late";
}

}  // namespace
