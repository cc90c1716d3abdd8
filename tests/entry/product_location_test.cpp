// Where the library finds the product folder, and how it publishes it.
#include "entry/product_location.h"

#include <gtest/gtest.h>

#include "qxtest/environment.h"

namespace {

using qxOpenApps::GetProductPath;
using qxOpenApps::SetUpProductPath;
using qxtest::ReadVariable;
using qxtest::W;
using qxtest::WriteVariable;
using qxtest::WString;

// W() turns the literals into the wide strings that the environment helpers take. Keeping both
// names as constants lets the fixture and the tests agree on which variables are cleared and
// checked.
const WString kVariable = W("Quorvix10_Product_Path");
const WString kAlternative = W("Quorvix10_Product_PathAlternative");

// Every test starts from the same environment: neither product variable is set and PATH holds the
// single entry C:\Windows. The expected values can therefore be written out in full and do not
// depend on the machine that runs the tests.
class ProductLocationTest : public ::testing::Test {
 protected:
  // Names each variable that SetUp and the tests write. A further variable that a test changes
  // belongs in this list too.
  qxtest::EnvironmentGuard guard_{{kVariable, kAlternative, W("PATH")}};
  void SetUp() override {
    WriteVariable(kVariable.c_str(), std::nullopt);
    WriteVariable(kAlternative.c_str(), std::nullopt);
    WriteVariable(W("PATH").c_str(), W("C:\\Windows"));
  }
};

// The name becomes the suffix of the generated test name, so it must be unique and made of
// characters that googletest accepts there.
struct FolderCase {
  const char *name;
  const char *moduleFile;
  const char *expected;
};

class ProductFolderFromModule : public ProductLocationTest,
                                public ::testing::WithParamInterface<FolderCase> {};

// One folder has to show up in three places: the variable, the front of PATH and the answer of
// GetProductPath. For C:\Apps\Host\Bin\Extensions\qxOpenAppsWeb.pls the file name goes, then the
// last folder Extensions, and the rest is lower-cased to c:\apps\host\bin. PATH becomes
// c:\apps\host\bin;C:\Windows, so the entry that was there keeps its case.
TEST_P(ProductFolderFromModule, IsPublishedLowerCasedAndPutOnThePath) {
  SetUpProductPath(W(GetParam().moduleFile));
  EXPECT_EQ(W(GetParam().expected), ReadVariable(kVariable.c_str()));
  EXPECT_EQ(W(GetParam().expected) + W(";C:\\Windows"), ReadVariable(W("PATH").c_str()));
  EXPECT_EQ(W(GetParam().expected), GetProductPath());
}

// The last row has no backslash, so the cut falls at the colon and leaves z without it. The two
// rows before it show that Extensions is dropped only as a whole name and only in last place.
INSTANTIATE_TEST_SUITE_P(
    Folders, ProductFolderFromModule,
    ::testing::Values(FolderCase{"ExtensionsIsRemoved", "C:\\Apps\\Host\\Bin\\Extensions\\qxOpenAppsWeb.pls",
                                 "c:\\apps\\host\\bin"},
                      FolderCase{"ExtensionsInAnyCase", "C:\\Apps\\EXTENSIONS\\qxOpenAppsWeb.pls",
                                 "c:\\apps"},
                      FolderCase{"OtherLastFolderStays", "C:\\Apps\\Host\\Plugins\\qxOpenAppsWeb.pls",
                                 "c:\\apps\\host\\plugins"},
                      FolderCase{"ExtensionsOnlyAsAWholeName", "C:\\Apps\\MyExtensions\\qxOpenAppsWeb.pls",
                                 "c:\\apps\\myextensions"},
                      FolderCase{"ExtensionsOnlyAsLastFolder", "C:\\Extensions\\Bin\\qxOpenAppsWeb.pls",
                                 "c:\\extensions\\bin"},
                      FolderCase{"ColonCutsToo", "Z:qxOpenAppsWeb.pls", "z"}),
    [](const auto &info) { return std::string(info.param.name); });

// The module path would give another folder, c:\apps\host\bin, yet a value that is already set
// wins and PATH is not extended either.
TEST_F(ProductLocationTest, AlreadySetVariableChangesNothing) {
  WriteVariable(kVariable.c_str(), W("D:\\Elsewhere"));
  SetUpProductPath(W("C:\\Apps\\Host\\Bin\\Extensions\\qxOpenAppsWeb.pls"));
  EXPECT_EQ(W("D:\\Elsewhere"), ReadVariable(kVariable.c_str()));
  EXPECT_EQ(W("C:\\Windows"), ReadVariable(W("PATH").c_str()));
}

// PATH holds the folder only as the beginning of the longer entry c:\apps\host\bin\tools. That is
// enough for PATH to stay as it is, while the variable is still set.
TEST_F(ProductLocationTest, PathThatHasTheFolderIsLeftAlone) {
  WriteVariable(W("PATH").c_str(), W("C:\\Windows;c:\\apps\\host\\bin\\tools"));
  SetUpProductPath(W("C:\\Apps\\Host\\Bin\\Extensions\\qxOpenAppsWeb.pls"));
  EXPECT_EQ(W("c:\\apps\\host\\bin"), ReadVariable(kVariable.c_str()));
  EXPECT_EQ(W("C:\\Windows;c:\\apps\\host\\bin\\tools"), ReadVariable(W("PATH").c_str()));
}

// A missing PATH is not created, but the product variable is still published.
TEST_F(ProductLocationTest, UnsetPathStaysUnset) {
  WriteVariable(W("PATH").c_str(), std::nullopt);
  SetUpProductPath(W("C:\\Apps\\Extensions\\qxOpenAppsWeb.pls"));
  EXPECT_EQ(W("c:\\apps"), ReadVariable(kVariable.c_str()));
  EXPECT_EQ(std::nullopt, ReadVariable(W("PATH").c_str()));
}

TEST_F(ProductLocationTest, UnsetVariableGivesNoProductPath) { EXPECT_EQ(WString(), GetProductPath()); }

TEST_F(ProductLocationTest, ValueThatDoesNotFitAPathBufferGivesNoProductPath) {
  // A path buffer holds MAX_PATH characters including the terminator, so MAX_PATH - 1 is the
  // longest value that fits. One character more gives an empty path, not a shortened one.
  const WString longest(MAX_PATH - 1, 'a'), tooLong(MAX_PATH, 'a'), wayTooLong(5000, 'a');
  WriteVariable(kVariable.c_str(), longest);
  EXPECT_EQ(longest, GetProductPath());
  for (const WString &value : {tooLong, wayTooLong}) {
    WriteVariable(kVariable.c_str(), value);
    EXPECT_EQ(WString(), GetProductPath()) << value.size();
  }
}

}  // namespace

#ifndef _WIN32
// A process's command line is its own on Windows; only the substitute lets a
// host (and so a test) set it.
namespace {

class AlternativeSwitch : public ProductLocationTest, public ::testing::WithParamInterface<const char *> {
 protected:
  // The command line outlives a single test, so it is taken back here; otherwise later tests would
  // still see the switch and use the alternative variable.
  void TearDown() override { qx::platform::SetCommandLine(nullptr); }
};

TEST_P(AlternativeSwitch, OnlyTheAlternativeVariableIsReadAndSet) {
  qx::platform::SetCommandLine(W(GetParam()).c_str());
  // Without the switch this value would make SetUpProductPath do nothing. That c:\apps is
  // published all the same shows that the main variable is not consulted.
  WriteVariable(kVariable.c_str(), W("D:\\Main"));
  SetUpProductPath(W("C:\\Apps\\Extensions\\qxOpenAppsWeb.pls"));
  EXPECT_EQ(W("c:\\apps"), ReadVariable(kAlternative.c_str()));
  EXPECT_EQ(W("D:\\Main"), ReadVariable(kVariable.c_str()));
  EXPECT_EQ(W("c:\\apps"), GetProductPath());
}

// The switch is accepted after a dash or a slash, after a quoted program path and with another
// argument behind it.
INSTANTIATE_TEST_SUITE_P(Spellings, AlternativeSwitch,
                         ::testing::Values("Quorvix.exe -UseAlternativeProductPath",
                                           "\"C:\\Apps\\Quorvix.exe\" /UseAlternativeProductPath /run"));

TEST_F(ProductLocationTest, SwitchIsMatchedWithCase) {
  qx::platform::SetCommandLine(W("Quorvix.exe -usealternativeproductpath").c_str());
  EXPECT_EQ(kVariable, qxOpenApps::GetProductPathVariableName());
  // This test runs on the plain fixture, which does not reset the command line, so it has to do so
  // itself.
  qx::platform::SetCommandLine(nullptr);
}

}  // namespace
#endif
