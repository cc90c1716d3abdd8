// Windows-style paths over the POSIX file system, both ways.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "kernel/paths.h"

namespace {

using qx::platform::MapDrive;
using qx::platform::ToPosixPath;
using qx::platform::ToWindowsPath;

// A small tree: <temp>/Apps/Host Bin/Extensions/Plugin.PLS, and C: mapped to
// <temp>.
class Paths : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so this must be a writable array; each test gets a new
    // folder of its own.
    char pattern[] = "/tmp/qx_paths_XXXXXX";
    root_ = mkdtemp(pattern);
    // mkdir makes one level at a time, so parents come before children.
    mkdir((root_ + "/Apps").c_str(), 0700);
    mkdir((root_ + "/Apps/Host Bin").c_str(), 0700);
    mkdir((root_ + "/Apps/Host Bin/Extensions").c_str(), 0700);
    std::ofstream(root_ + "/Apps/Host Bin/Extensions/Plugin.PLS") << "plug-in";
    MapDrive(u'C', root_);
  }
  void TearDown() override {
    // An empty folder removes the mapping, which would otherwise outlive this fixture and point at
    // a deleted folder.
    MapDrive(u'C', "");
    // rmdir takes only empty folders, so the order runs from the innermost outwards. A test that
    // adds files must remove them itself, or the folders above them stay behind unnoticed.
    std::remove((root_ + "/Apps/Host Bin/Extensions/Plugin.PLS").c_str());
    rmdir((root_ + "/Apps/Host Bin/Extensions").c_str());
    rmdir((root_ + "/Apps/Host Bin").c_str());
    rmdir((root_ + "/Apps").c_str());
    rmdir(root_.c_str());
  }

  // The root as drive Z: writes it (it is plain ASCII: /tmp/qx_paths_...).
  std::u16string ZRoot() const {
    std::u16string path = u"Z:";
    for (char c : root_) path += c == '/' ? u'\\' : static_cast<char16_t>(c);
    return path;
  }

  // Has no trailing slash; the paths built from it add their own.
  std::string root_;
};

TEST_F(Paths, WindowsPathsFindTheFilesOnDisk) {
  const std::string plugin = root_ + "/Apps/Host Bin/Extensions/Plugin.PLS";
  struct Case {
    const char *what;
    std::u16string windows;
    std::string posix;
  };
  const Case cases[] = {
      {"mapped drive, wrong case, backslashes", u"c:\\APPS\\host bin\\extensions\\plugin.pls", plugin},
      {"forward slashes", u"C:/Apps/Host Bin/Extensions/Plugin.PLS", plugin},
      {"dot and dot-dot", u"C:\\Apps\\.\\Host Bin\\..\\Host Bin\\Extensions\\\\Plugin.PLS", plugin},
      {"dot-dot stays on the drive", u"C:\\..\\..\\Apps", root_ + "/Apps"},
      {"drive Z: is the root", ZRoot() + u"\\apps\\HOST BIN", root_ + "/Apps/Host Bin"},
      {"long-path prefix", u"\\\\?\\C:\\apps", root_ + "/Apps"},
      {"not on disk yet: kept as written", u"C:\\Apps\\New Folder\\File.TXT",
       root_ + "/Apps/New Folder/File.TXT"},
      {"drive root", u"C:\\", root_},
      {"unmapped drive", u"Q:\\Apps", ""},
      {"UNC name", u"\\\\server\\share\\file", ""},
      {"UNC name after the long-path prefix", u"\\\\?\\UNC\\server\\share", ""},
      {"empty", u"", ""},
  };
  // An empty result is how ToPosixPath says that a path has no place here, as for an unmapped
  // drive or a UNC name.
  for (const Case &c : cases) EXPECT_EQ(ToPosixPath(c.windows.c_str()), c.posix) << c.what;

  std::ifstream opened(ToPosixPath(u"C:\\apps\\HOST BIN\\Extensions\\PLUGIN.pls"));
  std::string content;
  std::getline(opened, content);
  EXPECT_EQ(content, "plug-in");
}

// Needs a file system that tells case apart, as the two names must be two files. For "Plugin.pls"
// neither matches exactly, and PLUGIN.PLS is the smaller because 'P' (0x50) sorts before 'p'
// (0x70).
TEST_F(Paths, ExactNamesWinOverNamesInAnotherCase) {
  std::ofstream(root_ + "/Apps/plugin.pls") << "lower";
  std::ofstream(root_ + "/Apps/PLUGIN.PLS") << "upper";
  EXPECT_EQ(ToPosixPath(u"C:\\Apps\\plugin.pls"), root_ + "/Apps/plugin.pls");
  EXPECT_EQ(ToPosixPath(u"C:\\Apps\\PLUGIN.PLS"), root_ + "/Apps/PLUGIN.PLS");
  // Neither is exact: the smallest name, whatever order the disk lists them.
  EXPECT_EQ(ToPosixPath(u"C:\\Apps\\Plugin.pls"), root_ + "/Apps/PLUGIN.PLS");
  std::remove((root_ + "/Apps/plugin.pls").c_str());
  std::remove((root_ + "/Apps/PLUGIN.PLS").c_str());
}

// The current folder belongs to the whole process, so it is saved and put back. The checks in
// between do not abort the test, so a failed one still reaches the restoring chdir.
TEST_F(Paths, RelativePathsStartAtTheCurrentFolder) {
  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  ASSERT_EQ(chdir((root_ + "/Apps").c_str()), 0);
  EXPECT_EQ(ToPosixPath(u"host bin\\EXTENSIONS"), root_ + "/Apps/Host Bin/Extensions");
  EXPECT_EQ(ToPosixPath(u"..\\apps"), root_ + "/Apps");
  EXPECT_EQ(ToPosixPath(u"\\Apps"), root_ + "/Apps");  // the root of the current folder's drive, C:
  // The relative name is first joined to the current folder, and only then is the drive chosen.
  EXPECT_EQ(ToWindowsPath("Host Bin"), u"C:\\Apps\\Host Bin");
  ASSERT_EQ(chdir(saved), 0);
}

// The sibling case has a path that begins with the mapped folder's text, yet lies outside it. A
// match must end at a separator, so that path goes to drive Z:.
TEST_F(Paths, PosixPathsGetTheDriveThatHoldsThem) {
  struct Case {
    const char *what;
    std::string posix;
    std::u16string windows;
  };
  const Case cases[] = {
      {"under the mapped folder", root_ + "/Apps/Host Bin", u"C:\\Apps\\Host Bin"},
      {"the mapped folder itself", root_, u"C:\\"},
      {"a sibling that only shares the prefix", root_ + "x/file", ZRoot() + u"x\\file"},
      {"elsewhere: drive Z:", "/usr/lib/x.so", u"Z:\\usr\\lib\\x.so"},
      {"root", "/", u"Z:\\"},
      {"doubled and trailing slashes", "/usr//lib/", u"Z:\\usr\\lib"},
  };
  for (const Case &c : cases) EXPECT_EQ(ToWindowsPath(c.posix), c.windows) << c.what;

  // Both C: and D: now hold the path, and the longer mapped folder is chosen. The letter is given
  // in lower case here and in upper case when unmapped, and means the same drive.
  MapDrive(u'd', root_ + "/Apps");  // the closer folder wins
  EXPECT_EQ(ToWindowsPath(root_ + "/Apps/Host Bin"), u"D:\\Host Bin");
  // TearDown unmaps C: only, so D: has to be undone here; the path then falls back to C:.
  MapDrive(u'D', "");
  EXPECT_EQ(ToWindowsPath(root_ + "/Apps/Host Bin"), u"C:\\Apps\\Host Bin");
}

}  // namespace
