// GetDIBits: a bitmap's pixels copied into the caller's rows of 32-bit
// colours (blue, green, red, 0), top-down for a negative height, bottom-up
// for a positive one. Other depths and compressions are not served here.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "com/api_boundary.h"
#include "gdi/device_contexts.h"
#include "kernel/bitmap_object.h"

namespace {

bool ServedFormat(const BITMAPINFOHEADER &header) {
  return header.biSize >= sizeof header && header.biBitCount == 32 && header.biCompression == BI_RGB;
}

bool ServedSize(const BITMAPINFOHEADER &header) {
  using qx::platform::kMaxBitmapSide;
  return header.biWidth > 0 && header.biWidth <= kMaxBitmapSide && header.biHeight != 0 &&
         header.biHeight <= kMaxBitmapSide && header.biHeight >= -kMaxBitmapSide;
}

}  // namespace

// The caller's picture and the bitmap share their top-left corner. Scan lines
// are the picture's rows counted from its bottom; the band asked for is cut
// at the picture's top. A row or column of the band that the bitmap does not
// reach is written as zeros, and the answer counts the rows it does reach.
// With no buffer, or a band that is empty, only the header's image size is
// filled in and the answer is 1.
extern "C" int GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi,
                         UINT usage) {
  return qx::platform::Win32Boundary<int>(0, [&]() -> int {
    if (!lpbmi || usage > DIB_PAL_COLORS) return 0;
    if (!qx::platform::IsDeviceContext(hdc)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    const qx::platform::BitmapObject *bitmap = qx::platform::FindBitmap(hbm);
    if (!bitmap) return 0;
    BITMAPINFOHEADER &header = lpbmi->bmiHeader;
    if (!ServedFormat(header)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    if (!ServedSize(header)) return 0;
    const bool bottomUp = header.biHeight > 0;
    const UINT height = static_cast<UINT>(bottomUp ? header.biHeight : -header.biHeight);
    const std::size_t stride = static_cast<std::size_t>(header.biWidth) * sizeof(RGBQUAD);
    header.biSizeImage = static_cast<DWORD>(stride * height);
    header.biClrUsed = 0;
    if (!lpvBits || start >= height || cLines == 0) return 1;

    const UINT end = start + std::min(cLines, height - start);
    auto *rows = static_cast<BYTE *>(lpvBits);
    int reached = 0;
    for (UINT line = start; line < end; ++line) {
      BYTE *row = rows + (bottomUp ? line - start : end - 1 - line) * stride;
      std::memset(row, 0, stride);
      const auto y = static_cast<LONG>(height - 1 - line);  // from the top
      if (y >= bitmap->Height()) continue;
      ++reached;
      for (LONG x = 0; x < std::min(header.biWidth, bitmap->Width()); ++x) {
        RGBQUAD colour = bitmap->Pixel(x, y);
        colour.rgbReserved = 0;
        std::memcpy(row + x * sizeof colour, &colour, sizeof colour);
      }
    }
    return reached;
  });
}
