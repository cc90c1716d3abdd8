// Resources of a loaded module (FindResourceW and friends) and the bitmaps
// loaded from them or from files.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "module_test_support.h"
#include "qxtest/wine.h"
#ifndef _WIN32
#include "kernel/bitmap_object.h"
#endif
#include "qxcom/wstring.h"

namespace {

using kernel_test::TestModulePath;

std::vector<BYTE> FixtureBitmap(const char *name) {
  std::ifstream in(std::string(QX_FIXTURES) + "/" + name, std::ios::binary);
  std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bytes.erase(bytes.begin(), bytes.begin() + sizeof(BITMAPFILEHEADER));
  return bytes;
}

class Resources : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(module_ = LoadLibraryW(TestModulePath().c_str()), nullptr); }
  void TearDown() override { FreeLibrary(module_); }
  HMODULE module_ = nullptr;
};

TEST_F(Resources, DataLiesInTheMappedModuleByteForByte) {
  struct Case {
    const char *what;
    LPCWSTR name;
    const char *file;
  };
  const Case cases[] = {
      {"by number", MAKEINTRESOURCEW(7), "palette4.bmp"},
      {"by name", OLESTR("Logo"), "rgb24.bmp"},
      {"by name in another case", OLESTR("lOgO"), "rgb24.bmp"},
      {"by #number", OLESTR("#300"), "topdown32.bmp"},
  };
  for (const Case &c : cases) {
    const HRSRC resource = FindResourceW(module_, c.name, RT_BITMAP);
    ASSERT_NE(resource, nullptr) << c.what;
    const auto *data = static_cast<const BYTE *>(LockResource(LoadResource(module_, resource)));
    ASSERT_NE(data, nullptr) << c.what;
    EXPECT_EQ(std::vector<BYTE>(data, data + SizeofResource(module_, resource)), FixtureBitmap(c.file))
        << c.what;
    EXPECT_EQ(GetModuleHandleW(OLESTR("KernelTestModule.dll")), module_);
  }
}

TEST_F(Resources, LookupFailuresSayWhatIsMissing) {
  const HMODULE plain = LoadLibraryW(kernel_test::PlainModulePath().c_str());
  struct Case {
    const char *what;
    HMODULE module;
    LPCWSTR name;
    LPCWSTR type;
    DWORD error;
  };
  const Case cases[] = {
      {"unknown name", module_, MAKEINTRESOURCEW(8), RT_BITMAP, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"unknown type", module_, MAKEINTRESOURCEW(7), RT_RCDATA, ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"module without resources", plain, MAKEINTRESOURCEW(7), RT_BITMAP, ERROR_RESOURCE_DATA_NOT_FOUND},
  };
  for (const Case &c : cases) {
    SetLastError(0);
    EXPECT_EQ(FindResourceW(c.module, c.name, c.type), nullptr) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
  FreeLibrary(plain);
#ifndef _WIN32  // the real loader trusts the handle it is given
  // A handle that is no resource of the module is refused, not read.
  const HRSRC resource = FindResourceW(module_, MAKEINTRESOURCEW(7), RT_BITMAP);
  const auto shifted = reinterpret_cast<HRSRC>(reinterpret_cast<BYTE *>(resource) + 4);
  EXPECT_EQ(SizeofResource(module_, shifted), 0u);
  EXPECT_EQ(LoadResource(module_, shifted), nullptr);
#endif
}

TEST_F(Resources, BitmapsKeepTheirSizeAndDepthAsStored) {
  struct Case {
    const char *what;
    LPCWSTR name;
    LONG width, height, rowBytes, storedHeight;
    WORD depth;
    std::optional<LONG> wineStoredHeight = std::nullopt;  // Wine turns top-down rows bottom-up
    bool wineLosesThePixels = false;                      // and leaves them all zero
  };
  const Case cases[] = {
      {"16 colours", MAKEINTRESOURCEW(7), 5, 3, 4, 3, 4},
      {"24 bits", OLESTR("Logo"), 3, 2, 12, 2, 24},
      {"32 bits, top-down rows", MAKEINTRESOURCEW(300), 2, 2, 8, -2, 32, 2, true},
  };
  for (const Case &c : cases) {
    const auto bitmap =
        static_cast<HBITMAP>(LoadImageW(module_, c.name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(bitmap, nullptr) << c.what;
    DIBSECTION section{};
    ASSERT_EQ(GetObjectW(bitmap, sizeof section, &section), static_cast<int>(sizeof section)) << c.what;
    EXPECT_EQ(section.dsBm.bmWidth, c.width) << c.what;
    EXPECT_EQ(section.dsBm.bmHeight, c.height) << c.what;
    EXPECT_EQ(section.dsBm.bmBitsPixel, c.depth) << c.what;
    EXPECT_EQ(section.dsBm.bmWidthBytes, c.rowBytes) << c.what;
    EXPECT_EQ(section.dsBmih.biHeight, qxtest::WindowsOrWine(c.storedHeight, c.wineStoredHeight)) << c.what;
    // The pixels are those of the resource, after its header and colours.
    const HRSRC resource = FindResourceW(module_, c.name, RT_BITMAP);
    const auto *data = static_cast<const BYTE *>(LockResource(LoadResource(module_, resource)));
    const DWORD size = SizeofResource(module_, resource);
    const auto *bits = static_cast<const BYTE *>(section.dsBm.bmBits);
    ASSERT_NE(bits, nullptr) << c.what;
    const auto imageSize = static_cast<DWORD>(c.rowBytes * c.height);
    const std::vector<BYTE> stored(data + size - imageSize, data + size);
    EXPECT_EQ(std::vector<BYTE>(bits, bits + imageSize),
              c.wineLosesThePixels ? qxtest::WindowsOrWine(stored, std::vector<BYTE>(imageSize)) : stored)
        << c.what;
    EXPECT_TRUE(DeleteObject(bitmap)) << c.what;
  }
}

// A device bitmap has the display's 32 bits and no address of its pixels;
// its colours, read through the platform's own object, are the stored ones.
TEST_F(Resources, DeviceBitmapsHaveTheDisplayDepthAndTheStoredColours) {
  const HBITMAP bitmap = LoadBitmapW(module_, MAKEINTRESOURCEW(7));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 5);
  EXPECT_EQ(info.bmHeight, 3);
  EXPECT_EQ(info.bmBitsPixel, 32);
  EXPECT_EQ(info.bmBits, nullptr);

#ifndef _WIN32  // the pixels, as our layer's own object holds them
  const qx::platform::BitmapObject *object = qx::platform::FindBitmap(bitmap);
  ASSERT_NE(object, nullptr);
  // The fixture's palette entry i is (blue i*16, green 255-i*16, red i*8);
  // its top row holds the indices A B C D E.
  for (LONG x = 0; x < 5; ++x) {
    const int index = 0xA + x;
    const RGBQUAD pixel = object->Pixel(x, 0);
    EXPECT_EQ(pixel.rgbBlue, index * 16) << x;
    EXPECT_EQ(pixel.rgbGreen, 255 - index * 16) << x;
    EXPECT_EQ(pixel.rgbRed, index * 8) << x;
  }
#endif
  DeleteObject(bitmap);
}

TEST_F(Resources, RequestedSizesStretchByTheNearestPixel) {
  const auto bitmap =
      static_cast<HBITMAP>(LoadImageW(module_, OLESTR("Logo"), IMAGE_BITMAP, 6, 4, LR_CREATEDIBSECTION));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 6);
  EXPECT_EQ(info.bmHeight, 4);
  EXPECT_EQ(info.bmBitsPixel, 24);
  // The section's rows run bottom-up when its height is positive; a pixel is
  // stored blue, green, red.
  DIBSECTION section{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
  ASSERT_NE(section.dsBm.bmBits, nullptr);
  const auto rgb = [&](LONG x, LONG y) {
    const LONG row = section.dsBmih.biHeight > 0 ? info.bmHeight - 1 - y : y;
    const BYTE *pixel =
        static_cast<const BYTE *>(section.dsBm.bmBits) + row * section.dsBm.bmWidthBytes + x * 3;
    return std::vector<int>({pixel[2], pixel[1], pixel[0]});
  };
  // Top row of the fixture: white, black, grey; bottom row: red, green, blue.
  // Wine blends neighbouring pixels instead.
  EXPECT_EQ(rgb(5, 1), qxtest::WindowsOrWine(std::vector<int>({128, 128, 128}), {64, 64, 192}));
  EXPECT_EQ(rgb(1, 3), qxtest::WindowsOrWine(std::vector<int>({255, 0, 0}), {128, 128, 0}));
  DeleteObject(bitmap);
}

#ifndef _WIN32
// What our layer does not serve: Windows loads icons, monochrome bitmaps and
// other sizes.
TEST_F(Resources, ImpossibleRequestsAreRefused) {
  struct Case {
    const char *what;
    UINT type;
    int cx, cy;
    UINT flags;
    DWORD error;
  };
  const Case cases[] = {
      {"icon", IMAGE_ICON, 0, 0, 0, ERROR_INVALID_PARAMETER},
      {"recoloured", IMAGE_BITMAP, 0, 0, LR_MONOCHROME, ERROR_INVALID_PARAMETER},
      {"negative size", IMAGE_BITMAP, -1, 0, 0, ERROR_INVALID_PARAMETER},
      {"larger than memory allows", IMAGE_BITMAP, 0x7FFFFFFF, 0x7FFFFFFF, 0, ERROR_NOT_ENOUGH_MEMORY},
  };
  for (const Case &c : cases) {
    SetLastError(0);
    EXPECT_EQ(LoadImageW(module_, OLESTR("Logo"), c.type, c.cx, c.cy, c.flags), nullptr) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
}
#endif

TEST_F(Resources, BitmapFilesLoadByTheirWindowsPath) {
  const qx::com::WString path = qxtest::WindowsPathOf(QX_FIXTURES) + OLESTR("\\RGB24.BMP");
  const auto bitmap = static_cast<HBITMAP>(
      LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmBitsPixel, 24);
  DeleteObject(bitmap);
}

TEST_F(Resources, BitmapHandlesDieWithDeleteObject) {
  const HBITMAP bitmap = LoadBitmapW(module_, OLESTR("Logo"));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(DeleteObject(bitmap));
  BITMAP info;
  EXPECT_EQ(GetObjectW(bitmap, sizeof info, &info), 0);
  EXPECT_FALSE(DeleteObject(bitmap));
  EXPECT_EQ(LoadBitmapW(module_, MAKEINTRESOURCEW(8)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

}  // namespace
