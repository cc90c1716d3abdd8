// The identifiers under which items are recorded, and the items as one text.
#include <gtest/gtest.h>

#include <random>

#include "automation_values.h"
#include "items_fixture.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Variant;
using qx::com::WString;

struct Recorded {
  const OLECHAR *text;
  bool byIndex;  // else by its caption
  const OLECHAR *identifierText;
};

// Each item with what it is recorded as; the list is the control's items.
const Recorded kRecorded[] = {
    {OLESTR("Apple"), true, OLESTR("[0]")},  // shares its caption with the next, without regard to case
    {OLESTR("APPLE"), true, OLESTR("[1]")},
    {OLESTR(""), true, OLESTR("[2]")},     // empty
    {OLESTR("a|b"), true, OLESTR("[3]")},  // holds the default separator
    {OLESTR("[2]"), true, OLESTR("[4]")},  // would read back as index 2
    {OLESTR("Plain"), false, OLESTR("Plain")},
    {OLESTR("x[1]"), false, OLESTR("[6]")},  // a bracket inside a caption
    {OLESTR("y]"), false, OLESTR("[7]")},
    {OLESTR("P*"), true, OLESTR("[8]")},     // would match Plain first
    {OLESTR("Q?"), false, OLESTR("Q?")},     // matches itself and nothing before it
    {OLESTR("R**S"), true, OLESTR("[10]")},  // reads back as "R*S", not itself
    {OLESTR("Total;Sum"), false, OLESTR("Total;Sum")},
    {OLESTR("Z*"), false, OLESTR("Z*")},  // matches only itself and a later item
    {OLESTR("Zoo"), false, OLESTR("Zoo")},
    {OLESTR("t*sum"), true, OLESTR("[14]")},  // matches Total;Sum only without regard to case
};

ListedItems RecordedItems() {
  std::vector<WString> texts;
  for (const Recorded &item : kRecorded) texts.emplace_back(item.text);
  return ListedItems(texts);
}

using RecordedIdentifierTest = ItemsFixture;

TEST_F(RecordedIdentifierTest, CaptionsThatNameTheirItemAreRecordedElseTheIndex) {
  ListedItems items = RecordedItems();
  for (LONG index = 0; index < static_cast<LONG>(std::size(kRecorded)); ++index) {
    const Recorded &item = kRecorded[index];
    SCOPED_TRACE(index);
    const Variant identifier = items.GetItemIdentifier(index);
    if (item.byIndex) {
      ASSERT_EQ(identifier.vt, VT_I4);
      EXPECT_EQ(identifier.lVal, index);
    } else {
      ASSERT_EQ(identifier.vt, VT_BSTR);
      EXPECT_EQ(WString(identifier.bstrVal), item.text);
    }
    EXPECT_EQ(items.GetItemIdentifierText(index), item.identifierText);
  }
}

// What is recorded plays back: every identifier finds its own item, whatever
// the case option is at playback.
TEST_F(RecordedIdentifierTest, RecordedIdentifiersFindTheirItemAgain) {
  for (const bool matchCase : {false, true}) {
    SCOPED_TRACE(matchCase);
    SetCaseOption(Variant::Bool(matchCase));
    ListedItems items = RecordedItems();
    for (LONG index = 0; index < static_cast<LONG>(std::size(kRecorded)); ++index) {
      WString identifierText;
      EXPECT_EQ(items.FindItem(items.GetItemIdentifier(index), identifierText), index) << "item " << index;
    }
  }
}

// The same over many small lists of captions made of wildcards, brackets,
// digits and letters in both cases.
TEST_F(RecordedIdentifierTest, RecordedIdentifiersOfGeneratedItemsFindTheirItemAgain) {
  constexpr std::u16string_view kAlphabet = u"aA*?[]1|";
  std::mt19937 random(20240611);
  const auto below = [&random](size_t bound) { return static_cast<size_t>(random() % bound); };
  for (const bool matchCase : {false, true}) {
    SetCaseOption(Variant::Bool(matchCase));
    for (int list = 0; list < 300; ++list) {
      std::vector<WString> texts(1 + below(6));
      for (WString &text : texts) {
        for (size_t length = below(5); length > 0; --length)
          text.push_back(kAlphabet[below(kAlphabet.size())]);
      }
      ListedItems items(texts);
      for (LONG index = 0; index < static_cast<LONG>(texts.size()); ++index) {
        const Variant identifier = items.GetItemIdentifier(index);
        WString identifierText;
        LONG found = -1;
        try {
          found = items.FindItem(identifier, identifierText);
        } catch (const CqxInvokeException &) {
          ADD_FAILURE() << "no item found again";
        }
        EXPECT_EQ(found, index) << "case option " << matchCase << ", list " << list << ", item " << index;
      }
    }
  }
}

TEST_F(RecordedIdentifierTest, AllItemsTextJoinsByTheSeparator) {
  ListedItems items({OLESTR("a"), OLESTR(""), OLESTR("c")});
  EXPECT_EQ(items.GetAllItemsText(), OLESTR("a||c"));
  items.SetListSeparator(OLESTR("; "));
  EXPECT_EQ(items.GetAllItemsText(), OLESTR("a; ; c"));
  EXPECT_EQ(ListedItems({}).GetAllItemsText(), OLESTR(""));
}

}  // namespace
}  // namespace qxOpenAppHook::testing
