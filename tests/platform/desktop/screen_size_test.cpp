// The screen size a host sets for our desktop (no Windows counterpart).
#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(ScreenSize, TheHostsSizeIsTheScreenAndTheDesktopWindow) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  qx::platform::SetScreenSize(1280, 800);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 800);
  RECT rect;
  ASSERT_TRUE(GetWindowRect(GetDesktopWindow(), &rect));
  EXPECT_EQ(rect.right, 1280);
  EXPECT_EQ(rect.bottom, 800);
  qx::platform::SetScreenSize(width, height);
}

}  // namespace
