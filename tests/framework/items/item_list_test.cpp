// Item lists for multiple selection: arrays, script arrays and texts cut at
// the list separator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "automation_values.h"
#include "framework/errors/invoke_exception.h"
#include "items_fixture.h"
#include "qxcom/com_ptr.h"
#include "qxtest/wine.h"
#include "script_array.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;
using ::testing::ElementsAreArray;

// Positions matter here: Red 0, Green 1, Blue 2, "2" 3, "2147483648" 4, "Red, Green" 5. The
// caption "2" stands at 3, so a 2 read as an index (Blue) and one read as a caption give different
// answers. 2147483648 is one more than a LONG holds.
ListedItems Colours() {
  return ListedItems({OLESTR("Red"), OLESTR("Green"), OLESTR("Blue"), OLESTR("2"), OLESTR("2147483648"),
                      OLESTR("Red, Green")});
}

ListedItems ColoursSeparatedBy(const OLECHAR *separator) {
  ListedItems items = Colours();
  items.SetListSeparator(separator);
  return items;
}

using ItemListTest = ItemsFixture;

struct TextCase {
  const char *name;
  const OLECHAR *separator;  // the constructor's when none
  const OLECHAR *list;
  std::vector<LONG> indexes;
};

TEST_F(ItemListTest, TextsAreCutAtTheSeparator) {
  // With ";" the text "[1];red;[1]" is cut into three pieces: [1] is index 1, red finds Red at 0
  // without regard to case, and the last piece gives 1 again, hence 1, 0, 1.
  const TextCase cases[] = {
      {"two separators in a row find both items", OLESTR(";"), OLESTR("Green;;Blue"), {1, 2}},
      {"separators at both ends are skipped", OLESTR(";"), OLESTR(";Blue;"), {2}},
      {"pieces may be bracket indexes, duplicates stay", OLESTR(";"), OLESTR("[1];red;[1]"), {1, 0, 1}},
      {"a number in a piece is a caption", OLESTR(";"), OLESTR("2"), {3}},
      {"pieces may be patterns", OLESTR(";"), OLESTR("b*;?ed"), {2, 0}},
      {"the constructor's separator is |", nullptr, OLESTR("Blue|Red"), {2, 0}},
      {"a separator of several characters", OLESTR(", "), OLESTR("Blue, Red"), {2, 0}},
      {"no piece, no index", OLESTR(";"), OLESTR(""), {}},
      {"an empty separator leaves the text whole", OLESTR(""), OLESTR("Red, Green"), {5}},
  };
  for (const TextCase &c : cases) {
    SCOPED_TRACE(c.name);
    // A null separator keeps the one the control starts with, while an empty text is set like any
    // other, so the two must stay apart.
    ListedItems items = c.separator ? ColoursSeparatedBy(c.separator) : Colours();
    EXPECT_THAT(items.ParseItemList(Variant::Text(c.list)), ElementsAreArray(c.indexes));
  }
}

TEST_F(ItemListTest, ArraysDirectlyOrByReferenceHoldIdentifiers) {
  // Blue is found at 2, Int(0) is taken as index 0 and "[3]" as index 3. The 64-bit number is too
  // large for an index, so its digits are looked up as a caption and found at 4.
  Variant array = VariantArray({Variant::Text(OLESTR("Blue")), Variant::Int(0), Variant::Text(OLESTR("[3]")),
                                Integer(VT_UI8, 2147483648LL)},
                               1);
  Variant byRefArray;
  byRefArray.vt = VT_BYREF | VT_ARRAY | VT_VARIANT;
  // Borrows the address of array's own pointer, so array has to outlive byRefArray and its copies.
  byRefArray.pparray = &array.parray;

  const std::pair<const char *, Variant> cases[] = {
      {"directly", array}, {"by array reference", byRefArray}, {"by value reference", ReferenceTo(array)}};
  for (const auto &[name, list] : cases) {
    SCOPED_TRACE(name);
    ListedItems items = ColoursSeparatedBy(OLESTR(";"));
    EXPECT_THAT(items.ParseItemList(list), ElementsAreArray({2, 0, 3, 4}));
    // No item has the index -1, so a missing answer shows up as a mismatch instead of reading an
    // empty optional.
    EXPECT_THAT(items.FindItems(list).value_or(std::vector<LONG>{-1}), ElementsAreArray({2, 0, 3, 4}))
        << "FindItems answers the same";
  }
  // An array without elements is a valid list that selects nothing, not an invalid one.
  ListedItems items = Colours();
  EXPECT_THAT(items.ParseItemList(VariantArray({})), ::testing::IsEmpty());
}

TEST_F(ItemListTest, FindItemsAnswersNothingForOtherValues) {
  SAFEARRAYBOUND bounds[] = {{1, 0}, {1, 0}};
  Variant square;
  square.parray = SafeArrayCreate(VT_VARIANT, 2, bounds);
  square.vt = VT_ARRAY | VT_VARIANT;
  Variant texts;
  texts.parray = SafeArrayCreateVector(VT_BSTR, 0, 1);
  texts.vt = VT_ARRAY | VT_BSTR;
  // An element whose type is unknown cannot be read out.
  Variant unreadable = VariantArray({Variant::Int(0), Variant::Int(1)});
  VARIANT *cells = nullptr;
  ASSERT_EQ(SafeArrayAccessData(unreadable.parray, reinterpret_cast<void **>(&cells)), S_OK);
  // The type is written straight into the cell, past the checks that copying a VARIANT would make.
  // The cell held an integer, so nothing that needs freeing is lost. The first cell stays
  // readable.
  cells[1].vt = 0x0FFF;
  ASSERT_EQ(SafeArrayUnaccessData(unreadable.parray), S_OK);

  constexpr std::string_view kUnreadable = "an element that cannot be read";
  const std::pair<const char *, Variant> cases[] = {{"an integer", Variant::Int(1)},
                                                    {"a text", Variant::Text(OLESTR("Red"))},
                                                    {"two dimensions", square},
                                                    {"an array of texts", texts},
                                                    {kUnreadable.data(), unreadable}};
  for (const auto &[name, value] : cases) {
    SCOPED_TRACE(name);
    ListedItems items = Colours();
    // Wine's SafeArrayGetElement reads out an element of no known type, which
    // then names no item.
    if (name == kUnreadable && qxtest::RunningUnderWine()) {
      EXPECT_THROW(items.FindItems(value), CqxInvokeException);
    } else {
      EXPECT_FALSE(items.FindItems(value).has_value());
    }
  }
  // Its own cell types are the array's to free.
  ASSERT_EQ(SafeArrayAccessData(unreadable.parray, reinterpret_cast<void **>(&cells)), S_OK);
  // VT_EMPTY owns nothing, so freeing the array passes over this cell. The pointer had to be
  // fetched again because the earlier one ended with SafeArrayUnaccessData.
  cells[1].vt = VT_EMPTY;
  ASSERT_EQ(SafeArrayUnaccessData(unreadable.parray), S_OK);
}

TEST_F(ItemListTest, ScriptArraysAreReadThroughLengthAndIndexNames) {
  // The text blue gives 2, Int(1) is index 1, "[0]" is index 0, and the text "2" is a caption,
  // hence 3 and not 2.
  ComPtr<ScriptArray> script = qx::com::MakeObject<ScriptArray>(
      std::vector<Variant>{Variant::Text(OLESTR("blue")), Variant::Int(1), Variant::Text(OLESTR("[0]")),
                           Variant::Text(OLESTR("2"))});
  ListedItems items = ColoursSeparatedBy(OLESTR(";"));
  EXPECT_THAT(items.ParseItemList(Variant::Dispatch(script.Get())), ElementsAreArray({2, 1, 0, 3}));
  // Checked before the next parse because the object keeps adding the names it is asked for; a
  // second read would append to them.
  EXPECT_THAT(script->NamesAsked(), ElementsAreArray<WString>({OLESTR("length"), OLESTR("0"), OLESTR("1"),
                                                               OLESTR("2"), OLESTR("3")}));

  // A plain pointer without a reference of its own: script keeps the object alive while
  // byReference points at held.
  IDispatch *held = script.Get();
  Variant byReference;
  byReference.vt = VT_BYREF | VT_DISPATCH;
  byReference.ppdispVal = &held;
  EXPECT_THAT(items.ParseItemList(byReference), ElementsAreArray({2, 1, 0, 3}));

  ComPtr<ScriptArray> shorter = qx::com::MakeObject<ScriptArray>(
      std::vector<Variant>{Variant::Text(OLESTR("Red")), Variant::Text(OLESTR("Blue"))}, 1);
  EXPECT_THAT(items.ParseItemList(Variant::Dispatch(shorter.Get())), ElementsAreArray({0}))
      << "only the first length elements count";
}

TEST_F(ItemListTest, ScriptArrayElementsThatCannotBeReadFail) {
  // One element but a length of 2: "0" can be read, then the lookup of "1" fails with
  // DISP_E_UNKNOWNNAME, which has to end the whole parse.
  ComPtr<ScriptArray> longer = qx::com::MakeObject<ScriptArray>(std::vector<Variant>{Variant::Int(0)}, 2);
  ListedItems items = Colours();
  const CqxInvokeException failure =
      FailureOf([&] { items.ParseItemList(Variant::Dispatch(longer.Get())); }).value();
  EXPECT_EQ(failure.Message(), OLESTR("An error occurred."));
  EXPECT_NE(failure.Details().find(OLESTR(") 1")), WString::npos) << "the member name of the missing element";
}

TEST_F(ItemListTest, InvalidListsAndUnknownItemsFail) {
  constexpr const OLECHAR *kDetails = OLESTR(
      "The following formats are supported:\r\n1. A string of item names to select separated by the value "
      "of the wListSeparator property.\r\n2. An array of item names or indexes.");
  Variant nullReference;
  nullReference.vt = VT_BYREF | VT_VARIANT;
  nullReference.pvarVal = nullptr;
  // An integer that fits an index is no list, whether it has 32 or 64 bits; the number beyond that
  // range further down is accepted as a caption.
  const std::pair<const char *, Variant> invalid[] = {{"the integer 3", Variant::Int(3)},
                                                      {"a boolean", Variant::Bool(true)},
                                                      {"a 64-bit 3", Integer(VT_I8, 3)},
                                                      {"null", Null()},
                                                      {"a reference to nothing", nullReference}};
  for (const auto &[name, list] : invalid) {
    SCOPED_TRACE(name);
    ListedItems items = Colours();
    const CqxInvokeException failure = FailureOf([&] { items.ParseItemList(list); }).value();
    EXPECT_EQ(failure.Message(), OLESTR("Invalid item list."));
    EXPECT_EQ(failure.Details(), kDetails);
    EXPECT_EQ(failure.Kind(), ekError);
  }

  ListedItems items = ColoursSeparatedBy(OLESTR(";"));
  EXPECT_THAT(items.ParseItemList(Integer(VT_UI8, 2147483648LL)), ElementsAreArray({4}))
      << "beyond the index range a number is a caption";
  // One unknown piece fails the whole call even though Red exists. A text is quoted in the message
  // and a number is not; "combo box" is the kind name ListedItems has by default.
  EXPECT_EQ(FailureOf([&] { items.ParseItemList(Variant::Text(OLESTR("Red;Pink"))); }).value().Message(),
            OLESTR("The combo box item 'Pink' not found."));
  EXPECT_EQ(FailureOf([&] { items.ParseItemList(VariantArray({Variant::Int(9)})); }).value().Message(),
            OLESTR("The combo box item 9 not found."));
}

}  // namespace
}  // namespace qxOpenAppHook::testing
