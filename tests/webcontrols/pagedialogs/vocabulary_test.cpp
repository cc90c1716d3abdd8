// The page-dialog vocabulary: the names of kinds and types, the description
// texts built from them, and the information test, while the maps are built
// and after they are released.
#include <gtest/gtest.h>

#include "webcontrols/pagedialogs/page_dialog_descriptions.h"

namespace qxCrPageDialogDescriptionUtils {
namespace {

using qx::com::WString;

// Both maps are built anew for each test and released after it, so a test may release them itself
// without affecting the next one.
class VocabularyTest : public ::testing::Test {
 protected:
  // A fatal failure here makes the test framework skip the test body, so no lookup runs on
  // half-built maps. TearDown still runs then, so ReleaseMaps can be called after a failed build.
  void SetUp() override { ASSERT_TRUE(BuildMaps()); }
  void TearDown() override { ReleaseMaps(); }
};

using NameLookup = HRESULT (*)(LONG, WString &);

// The name, or "E_UNEXPECTED" when the lookup refuses, leaving the name.
WString NameOf(NameLookup lookup, LONG value) {
  // The marker is a text that is no expected name, so an untouched output can be told from a
  // written one.
  WString name = OLESTR("left alone");
  const HRESULT hr = lookup(value, name);
  // A refusal counts as "E_UNEXPECTED" only if the output still holds the marker; otherwise the
  // result is "written", which matches no expected name. Any other failure that leaves the output
  // alone returns the marker and fails the comparison too.
  if (hr == E_UNEXPECTED) return name == OLESTR("left alone") ? OLESTR("E_UNEXPECTED") : OLESTR("written");
  return name;
}

// Each table is also asked for values next to its range: 0 and 5 as kinds, -1 and 5 as browser
// types, 3 as a text field type. The unassigned values are ordinary entries and have names.
TEST_F(VocabularyTest, EveryValueHasItsNameAndNoOtherHasOne) {
  const struct {
    const char *table;
    NameLookup lookup;
    LONG value;
    const OLECHAR *name;
  } cases[] = {
      {"kind", GetDialogKindName, dkAlert, OLESTR("Alert")},
      {"kind", GetDialogKindName, dkConfirm, OLESTR("Confirm")},
      {"kind", GetDialogKindName, dkPrompt, OLESTR("Prompt")},
      {"kind", GetDialogKindName, dkLogin, OLESTR("Login")},
      {"kind", GetDialogKindName, 0, OLESTR("E_UNEXPECTED")},
      {"kind", GetDialogKindName, 5, OLESTR("E_UNEXPECTED")},
      {"browser", GetBrowserTypeName, btUnassigned, OLESTR("btUnassigned")},
      {"browser", GetBrowserTypeName, btBlocking, OLESTR("btBlocking")},
      {"browser", GetBrowserTypeName, btViewBased, OLESTR("btViewBased")},
      {"browser", GetBrowserTypeName, btViewBasedNewType, OLESTR("btViewBasedNewType")},
      {"browser", GetBrowserTypeName, btDirectPaint, OLESTR("btDirectPaint")},
      {"browser", GetBrowserTypeName, 5, OLESTR("E_UNEXPECTED")},
      {"browser", GetBrowserTypeName, -1, OLESTR("E_UNEXPECTED")},
      {"text field", GetTextFieldTypeName, tftUnassigned, OLESTR("tftUnassigned")},
      {"text field", GetTextFieldTypeName, tftNativeTextFieldWin, OLESTR("tftNativeTextFieldWin")},
      {"text field", GetTextFieldTypeName, tftNativeTextfieldViews, OLESTR("tftNativeTextfieldViews")},
      {"text field", GetTextFieldTypeName, 3, OLESTR("E_UNEXPECTED")},
  };
  for (const auto &c : cases)
    EXPECT_EQ(WString(c.name), NameOf(c.lookup, c.value)) << c.table << " " << c.value;
}

TEST_F(VocabularyTest, DescriptionTextsJoinKindAndTypesWithCommas) {
  const struct {
    const char *what;
    WString text;
    const OLECHAR *expected;
  } cases[] = {
      {"prompt of views", DescriptionText(CPromptDialogDescription(btViewBased, tftNativeTextfieldViews)),
       OLESTR("Prompt, btViewBased, tftNativeTextfieldViews")},
      {"login of native fields",
       DescriptionText(CAuthDialogDescription(btViewBasedNewType, tftNativeTextFieldWin)),
       OLESTR("Login, btViewBasedNewType, tftNativeTextFieldWin")},
      {"alert", DescriptionText(CAlertDialogDescription(btBlocking)), OLESTR("Alert, btBlocking")},
      {"confirm", DescriptionText(CConfirmDialogDescription(btDirectPaint)),
       OLESTR("Confirm, btDirectPaint")},
      {"a browser type of no name", DescriptionText(CPromptDialogDescription(9, tftUnassigned)),
       OLESTR("Prompt, tftUnassigned")},
      {"no type named: the separator stays", DescriptionText(CAlertDialogDescription(9)), OLESTR("Alert, ")},
      {"a text-field type of no name", DescriptionText(CPromptDialogDescription(btViewBased, 7)),
       OLESTR("Prompt, btViewBased, ")},
  };
  for (const auto &c : cases) EXPECT_EQ(WString(c.expected), c.text) << c.what;
  EXPECT_EQ(dkLogin, CAuthDialogDescription(btBlocking, tftUnassigned).GetKind());
}

// The comparison minds case, so "btviewbased" does not count as btViewBased.
TEST_F(VocabularyTest, InformationNamesATypeOnlyInItsOwnCase) {
  const WString views = DescriptionText(CPromptDialogDescription(btViewBased, tftNativeTextfieldViews));
  const WString native = OLESTR("Prompt, btViewBased, tftNativeTextFieldWin");
  const WString lowered = OLESTR("prompt, btviewbased, tftnativetextfieldviews");
  EXPECT_TRUE(InformationHasTextFieldType(&views, tftNativeTextfieldViews));
  EXPECT_TRUE(InformationHasBrowserType(&views, btViewBased));
  EXPECT_FALSE(InformationHasTextFieldType(&native, tftNativeTextfieldViews));
  EXPECT_FALSE(InformationHasTextFieldType(&lowered, tftNativeTextfieldViews));
  EXPECT_FALSE(InformationHasBrowserType(&lowered, btViewBased));
  EXPECT_FALSE(InformationHasBrowserType(nullptr, btViewBased)) << "a missing text is the empty one";
  // An empty string can be found in any text, so a value without a name has to give false rather
  // than be searched for as an empty name.
  EXPECT_FALSE(InformationHasTextFieldType(&views, 7)) << "a value of no name";
}

TEST_F(VocabularyTest, ReleasedMapsNameNothing) {
  ReleaseMaps();
  // The text is spelled out because type names can no longer be looked up once the maps are gone.
  const WString views = OLESTR("Prompt, btViewBased, tftNativeTextfieldViews");
  EXPECT_EQ(WString(OLESTR("E_UNEXPECTED")), NameOf(GetBrowserTypeName, btViewBased));
  EXPECT_EQ(WString(OLESTR("E_UNEXPECTED")), NameOf(GetTextFieldTypeName, tftNativeTextfieldViews));
  // The name is in the text, yet the answer is false: the test depends on the map, not on the text
  // alone.
  EXPECT_FALSE(InformationHasTextFieldType(&views, tftNativeTextfieldViews));
  EXPECT_EQ(WString(OLESTR("Prompt")), NameOf(GetDialogKindName, dkPrompt)) << "kinds are no map";
  // Building again after a release has to restore the names, and it leaves TearDown a built set to
  // release.
  ASSERT_TRUE(BuildMaps());
  EXPECT_TRUE(InformationHasTextFieldType(&views, tftNativeTextfieldViews));
}

}  // namespace
}  // namespace qxCrPageDialogDescriptionUtils
