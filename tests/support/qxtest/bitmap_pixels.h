// A bitmap's pixels as 32-bit colours (blue, green, red, 0), row by row from
// the top, to compare pictures by what they show.
#pragma once
#include <windows.h>

#include <vector>

namespace qxtest {

// Empty when the bitmap cannot be read.
inline std::vector<DWORD> PixelsOf(HBITMAP bitmap) {
  BITMAP size{};
  if (!GetObjectW(bitmap, sizeof size, &size)) return {};
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, size.bmWidth, -size.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<DWORD> pixels(static_cast<std::size_t>(size.bmWidth) * static_cast<std::size_t>(size.bmHeight));
  const HDC dc = CreateCompatibleDC(nullptr);
  const int lines =
      GetDIBits(dc, bitmap, 0, static_cast<UINT>(size.bmHeight), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteDC(dc);
  if (lines != size.bmHeight) return {};
  return pixels;
}

}  // namespace qxtest
