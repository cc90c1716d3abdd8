// Device contexts and the pixels of bitmaps, as the SDK declares them
// (gdi32).
#pragma once
#include "qxwin/base.h"
#include "qxwin/resources.h"

#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

extern "C" {
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
int GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi, UINT usage);
}
