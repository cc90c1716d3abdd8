// A bitmap's pixels read back with GetDIBits as rows of 32-bit colours, from
// a 5x3 fixture whose every pixel has a colour of its own.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "module_test_support.h"

namespace {

using kernel_test::TestModulePath;

constexpr LONG kWidth = 5, kHeight = 3;
constexpr DWORD kUntouched = 0xEEEEEEEE;

// Row y from the top holds the palette indices (2 - y) * 5 + x; entry i is
// blue i*16, green 255 - i*16, red i*8.
DWORD Colour(LONG x, LONG y) {
  const DWORD index = static_cast<DWORD>((kHeight - 1 - y) * kWidth + x);
  return index * 16 | (255 - index * 16) << 8 | index * 8 << 16;
}

// What a buffer row holds: a row of the bitmap counted from its top, or one
// of these.
constexpr int kZeros = -1, kNothing = -2;

struct Read {
  int answer;
  DWORD sizeImage;
  std::vector<DWORD> pixels;
};

class BitmapBits : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(module_ = LoadLibraryW(TestModulePath().c_str()), nullptr);
    ASSERT_NE(dc_ = CreateCompatibleDC(nullptr), nullptr);
    ASSERT_NE(bitmap_ = LoadBitmapW(module_, MAKEINTRESOURCEW(7)), nullptr);
  }
  void TearDown() override {
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    FreeLibrary(module_);
  }

  // A buffer one row larger than the picture asked for, filled with
  // kUntouched before the call.
  Read ReadBits(HBITMAP bitmap, LONG width, LONG height, UINT start, UINT lines) const {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> pixels(static_cast<std::size_t>(width) * (std::abs(height) + 1), kUntouched);
    const int answer = GetDIBits(dc_, bitmap, start, lines, pixels.data(), &info, DIB_RGB_COLORS);
    return {answer, info.bmiHeader.biSizeImage, pixels};
  }

  HMODULE module_ = nullptr;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
};

// The buffer as it should be: the given rows, each as wide as the picture,
// then untouched.
std::vector<DWORD> Expected(LONG width, LONG height, const std::vector<int> &rows) {
  std::vector<DWORD> pixels(static_cast<std::size_t>(width) * (std::abs(height) + 1), kUntouched);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (LONG x = 0; x < width && rows[row] != kNothing; ++x) {
      pixels[row * width + x] = rows[row] == kZeros || x >= kWidth ? 0 : Colour(x, rows[row]);
    }
  }
  return pixels;
}

// Scan lines count from the picture's bottom whichever way its rows run; the
// picture and the bitmap share their top-left corner.
TEST_F(BitmapBits, CopiesTheBandOfScanLinesAskedForInTheRowOrderOfTheHeightsSign) {
  struct Case {
    const char *what;
    LONG width, height;
    UINT start, lines;
    int answer;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"top-down, whole", kWidth, -kHeight, 0, 3, 3, {0, 1, 2}},
      {"bottom-up, whole", kWidth, kHeight, 0, 3, 3, {2, 1, 0}},
      {"top-down, the lowest line", kWidth, -kHeight, 0, 1, 1, {2}},
      {"bottom-up, the lowest line", kWidth, kHeight, 0, 1, 1, {2}},
      {"top-down, a band cut at the top", kWidth, -kHeight, 1, 9, 2, {0, 1}},
      {"bottom-up, a band cut at the top", kWidth, kHeight, 1, 9, 2, {1, 0}},
      {"start above the picture", kWidth, kHeight, 3, 1, 1, {kNothing}},
      {"no lines", kWidth, -kHeight, 0, 0, 1, {kNothing}},
      {"a taller picture has the bitmap at its top", kWidth, 5, 0, 5, 3, {kZeros, kZeros, 2, 1, 0}},
      {"a band of a taller picture below the bitmap", kWidth, -5, 0, 2, 0, {kZeros, kZeros}},
      {"a shorter picture takes the bitmap's top rows", kWidth, 2, 0, 3, 2, {1, 0}},
      {"a narrower picture takes the left columns", 2, -kHeight, 0, 3, 3, {0, 1, 2}},
      {"a wider picture is black on the right", 7, -kHeight, 0, 3, 3, {0, 1, 2}},
  };
  for (const Case &c : cases) {
    const Read read = ReadBits(bitmap_, c.width, c.height, c.start, c.lines);
    EXPECT_EQ(read.answer, c.answer) << c.what;
    EXPECT_EQ(read.sizeImage, static_cast<DWORD>(c.width * 4 * std::abs(c.height))) << c.what;
    EXPECT_EQ(read.pixels, Expected(c.width, c.height, c.rows)) << c.what;
  }
}

TEST_F(BitmapBits, ReadsADibSectionAsADeviceBitmap) {
  const auto section =
      static_cast<HBITMAP>(LoadImageW(module_, MAKEINTRESOURCEW(7), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  ASSERT_NE(section, nullptr);
  const Read read = ReadBits(section, kWidth, -kHeight, 0, kHeight);
  EXPECT_EQ(read.answer, kHeight);
  EXPECT_EQ(read.pixels, Expected(kWidth, -kHeight, {0, 1, 2}));
  DeleteObject(section);
}

// Without a buffer only the header is filled in.
TEST_F(BitmapBits, WithoutABufferAnswersTheImageSize) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, kWidth, kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  EXPECT_NE(GetDIBits(dc_, bitmap_, 0, kHeight, nullptr, &info, DIB_RGB_COLORS), 0);
  EXPECT_EQ(info.bmiHeader.biSizeImage, static_cast<DWORD>(kWidth * 4 * kHeight));
}

TEST_F(BitmapBits, RefusesWhatItCannotReadAndWritesNothing) {
  const HDC deletedDc = CreateCompatibleDC(nullptr);
  ASSERT_TRUE(DeleteDC(deletedDc));
  const HBITMAP deletedBitmap = LoadBitmapW(module_, MAKEINTRESOURCEW(7));
  ASSERT_TRUE(DeleteObject(deletedBitmap));
  struct Case {
    const char *what;
    HDC dc;
    HBITMAP bitmap;
    LONG width, height;
    UINT usage;
    DWORD error;
  };
  const Case cases[] = {
      {"no device context", nullptr, bitmap_, kWidth, kHeight, DIB_RGB_COLORS, ERROR_INVALID_PARAMETER},
      {"a deleted device context", deletedDc, bitmap_, kWidth, kHeight, DIB_RGB_COLORS,
       ERROR_INVALID_PARAMETER},
      {"a deleted bitmap", dc_, deletedBitmap, kWidth, kHeight, DIB_RGB_COLORS, 0},
      {"a height of 0", dc_, bitmap_, kWidth, 0, DIB_RGB_COLORS, 0},
      {"a width of 0", dc_, bitmap_, 0, kHeight, DIB_RGB_COLORS, 0},
      {"an unknown colour use", dc_, bitmap_, kWidth, kHeight, 2, 0},
  };
  for (const Case &c : cases) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, c.width, c.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> pixels(kWidth * kHeight, kUntouched);
    SetLastError(0);
    EXPECT_EQ(GetDIBits(c.dc, c.bitmap, 0, kHeight, pixels.data(), &info, c.usage), 0) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](DWORD p) { return p == kUntouched; })) << c.what;
  }
}

#ifndef _WIN32
// What our layer does not serve: Windows also converts to other depths and
// compressions.
TEST_F(BitmapBits, OtherFormatsAreRefused) {
  for (const WORD depth : {1, 8, 16, 24}) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, kWidth, kHeight, 1, depth, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> pixels(kWidth * kHeight, kUntouched);
    SetLastError(0);
    EXPECT_EQ(GetDIBits(dc_, bitmap_, 0, kHeight, pixels.data(), &info, DIB_RGB_COLORS), 0) << depth;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << depth;
  }
}
#endif

}  // namespace
