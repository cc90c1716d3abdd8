// Our layer's answer to a buffer shorter than the version resource: it holds
// what fits, and the values past its end are not found (Windows leaves the
// root's length as it was, and a query may read past the buffer).
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "version_files.h"

namespace {

TEST(ShortBuffer, ValuesPastTheBufferAreNotFound) {
  const qx::com::WString path = version_test::FilePath("opera12/opera.exe");
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
  ASSERT_GT(size, 200u);
  std::vector<BYTE> info(size, 0xCC);
  const DWORD fits = 120;  // the fixed information, not the strings
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, fits, info.data()));
  EXPECT_EQ(info[fits], 0xCC) << "nothing written past the length given";
  void *value = nullptr;
  UINT length = 0;
  EXPECT_TRUE(VerQueryValueW(info.data(), OLESTR("\\"), &value, &length));
  EXPECT_FALSE(
      VerQueryValueW(info.data(), OLESTR("\\StringFileInfo\\040904b0\\FileVersion"), &value, &length));
}

}  // namespace
