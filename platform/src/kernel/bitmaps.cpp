// LoadBitmapW, LoadImageW (bitmaps), GetObjectW and DeleteObject.
#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "com/api_boundary.h"
#include "kernel/bitmap_object.h"
#include "kernel/paths.h"

namespace {

// The error of a bitmap that is there but cannot be read.
std::optional<qx::platform::BitmapObject> Damaged() {
  SetLastError(ERROR_BAD_FORMAT);
  return std::nullopt;
}

std::optional<qx::platform::BitmapObject> BitmapOfResource(HINSTANCE module, LPCWSTR name) {
  const HRSRC resource = FindResourceW(module, name, RT_BITMAP);
  if (!resource) return std::nullopt;
  const auto *data = static_cast<const BYTE *>(LockResource(LoadResource(module, resource)));
  auto bitmap = qx::platform::DecodePackedBitmap(std::span(data, SizeofResource(module, resource)));
  return bitmap ? bitmap : Damaged();
}

// A .bmp file: its 14-byte header says where the pixels start.
std::optional<qx::platform::BitmapObject> BitmapOfFile(LPCWSTR path) {
  std::ifstream in(qx::platform::ToPosixPath(path), std::ios::binary);
  if (!in) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return std::nullopt;
  }
  const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  BITMAPFILEHEADER header;
  if (bytes.size() < sizeof header) return Damaged();
  std::memcpy(&header, bytes.data(), sizeof header);
  if (header.bfType != 0x4D42 || header.bfOffBits < sizeof header) return Damaged();
  auto bitmap = qx::platform::DecodePackedBitmap(std::span(bytes).subspan(sizeof header),
                                                 header.bfOffBits - sizeof header);
  return bitmap ? bitmap : Damaged();
}

}  // namespace

// LR_MONOCHROME, LR_LOADTRANSPARENT and LR_LOADMAP3DCOLORS recolour a bitmap
// and are refused rather than ignored; a module of 0 would mean the system's
// own bitmaps, of which there are none.
extern "C" HANDLE LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad) {
  return qx::platform::Win32Boundary<HANDLE>(nullptr, [&]() -> HANDLE {
    const UINT recolouring = LR_MONOCHROME | LR_LOADTRANSPARENT | LR_LOADMAP3DCOLORS;
    if (type != IMAGE_BITMAP || (fuLoad & recolouring) || !name || cx < 0 || cy < 0) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    if (cx > qx::platform::kMaxBitmapSide || cy > qx::platform::kMaxBitmapSide) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    if (!hInst && !(fuLoad & LR_LOADFROMFILE)) {
      SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
      return nullptr;
    }
    auto bitmap = (fuLoad & LR_LOADFROMFILE) ? BitmapOfFile(name) : BitmapOfResource(hInst, name);
    if (!bitmap) return nullptr;
    // A size of 0 keeps the bitmap's own.
    if ((cx && cx != bitmap->Width()) || (cy && cy != bitmap->Height())) {
      *bitmap = qx::platform::Resized(*bitmap, cx ? cx : bitmap->Width(), cy ? cy : bitmap->Height());
    }
    bitmap->dibSection = (fuLoad & LR_CREATEDIBSECTION) != 0;
    return qx::platform::AddBitmap(bitmap->dibSection ? std::move(*bitmap)
                                                      : qx::platform::ToDeviceBitmap(*bitmap));
  });
}

extern "C" HBITMAP LoadBitmapW(HINSTANCE hInstance, LPCWSTR lpBitmapName) {
  return qx::platform::Win32Boundary<HBITMAP>(nullptr, [&]() -> HBITMAP {
    return static_cast<HBITMAP>(LoadImageW(hInstance, lpBitmapName, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
  });
}

extern "C" BOOL DeleteObject(HGDIOBJ ho) { return qx::platform::DeleteBitmap(ho) ? TRUE : FALSE; }

// A device bitmap tells no address of its bits; a DIB section does, and
// fills a DIBSECTION when the buffer holds one.
extern "C" int GetObjectW(HANDLE h, int c, LPVOID pv) {
  const qx::platform::BitmapObject *bitmap = qx::platform::FindBitmap(h);
  if (!bitmap) return 0;
  if (!pv) return sizeof(BITMAP);
  if (c < static_cast<int>(sizeof(BITMAP))) return 0;
  const BITMAP info{0,
                    bitmap->Width(),
                    bitmap->Height(),
                    static_cast<LONG>(bitmap->Stride()),
                    1,
                    bitmap->header.biBitCount,
                    bitmap->dibSection ? const_cast<BYTE *>(bitmap->bits.data()) : nullptr};
  if (!bitmap->dibSection || c < static_cast<int>(sizeof(DIBSECTION))) {
    std::memcpy(pv, &info, sizeof info);
    return sizeof(BITMAP);
  }
  DIBSECTION section{};
  section.dsBm = info;
  section.dsBmih = bitmap->header;
  std::copy(std::begin(bitmap->masks), std::end(bitmap->masks), section.dsBitfields);
  std::memcpy(pv, &section, sizeof section);
  return sizeof(DIBSECTION);
}
