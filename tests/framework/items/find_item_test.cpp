// Item identifiers: indexes, indexes in bracket form and caption patterns,
// and the failures for identifiers that name no item.
#include <gtest/gtest.h>

#include "automation_values.h"
#include "items_fixture.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Variant;
using qx::com::WString;

// Captions that look like indexes, wildcards, and decoys placed before the
// item a faulty rule would stop at too early.
ListedItems Fruits() {
  // The tests expect these positions, from 0 to 12, so the order matters. "ax" at 6 stands before
  // "*x" at 7, so a search for "**x" that took the stars for wildcards would stop one item early;
  // "ac" at 10 does the same for "a?c", which must reach "abc" at 11.
  return ListedItems({OLESTR("Apple pie"), OLESTR("Banana split"), OLESTR("Cherry"), OLESTR("Date"),
                      OLESTR("[3a]"), OLESTR("[]"), OLESTR("ax"), OLESTR("*x"), OLESTR("2"),
                      OLESTR("2147483648"), OLESTR("ac"), OLESTR("abc"), OLESTR("-2147483649")});
}
// Has to be changed together with Fruits: 13 is its item count, and the eleven captions named are
// its first eleven, with dots for the last two.
constexpr const OLECHAR *kFruitsListed = OLESTR(
    "Total number of items: 13.\r\nItems: 'Apple pie', 'Banana split', 'Cherry', 'Date', '[3a]', '[]', "
    "'ax', '*x', '2', '2147483648', 'ac', ...");

struct Found {
  const char *name;
  Variant identifier;
  bool matchCase;
  LONG index;
  // What FindItem writes for later messages: the bare number for an index, or the quoted caption
  // of the item found. The pattern "apple*" therefore comes back as 'Apple pie'.
  const OLECHAR *identifierText;
};

using FindItemTest = ItemsFixture;

TEST_F(FindItemTest, IdentifiersNameTheirItems) {
  // An integer that fits a signed 32-bit index is used as one, and one outside that range is
  // turned into text and searched as a caption. So 2147483648, one above the largest index, finds
  // the item with that caption at 9, and -2147483649, one below the smallest, finds the one at 12.
  // Text is a caption unless it is digits in brackets.
  const Found cases[] = {
      {"an integer is an index", Variant::Int(3), false, 3, OLESTR("3")},
      {"three in brackets is index 3", Variant::Text(OLESTR("[3]")), false, 3, OLESTR("3")},
      {"leading zeros in brackets, however many", Variant::Text(OLESTR("[0000000000000000000007]")), false, 7,
       OLESTR("7")},
      {"a digit and a letter in brackets are a caption", Variant::Text(OLESTR("[3a]")), false, 4,
       OLESTR("'[3a]'")},
      {"empty brackets are a caption", Variant::Text(OLESTR("[]")), false, 5, OLESTR("'[]'")},
      {"true is index 1", Variant::Bool(true), false, 1, OLESTR("1")},
      {"false is index 0", Variant::Bool(false), false, 0, OLESTR("0")},
      {"the double 2.0 is the caption 2", Variant::Double(2.0), false, 8, OLESTR("'2'")},
      {"a number in a text is a caption", Variant::Text(OLESTR("2")), false, 8, OLESTR("'2'")},
      {"case option off: apple* matches Apple pie", Variant::Text(OLESTR("apple*")), false, 0,
       OLESTR("'Apple pie'")},
      {"case option on: Apple* matches Apple pie", Variant::Text(OLESTR("Apple*")), true, 0,
       OLESTR("'Apple pie'")},
      {"a leading wildcard matches the end", Variant::Text(OLESTR("*SPLIT")), false, 1,
       OLESTR("'Banana split'")},
      {"a?c passes over ac", Variant::Text(OLESTR("a?c")), false, 11, OLESTR("'abc'")},
      {"**x matches only *x", Variant::Text(OLESTR("**x")), false, 7, OLESTR("'*x'")},
      {"an unsigned 64-bit 5 is index 5", Integer(VT_UI8, 5), false, 5, OLESTR("5")},
      {"an unsigned 64-bit 2147483648 is a caption", Integer(VT_UI8, 2147483648LL), false, 9,
       OLESTR("'2147483648'")},
      {"an unsigned 32-bit 2147483648 is a caption", Integer(VT_UI4, 2147483648LL), false, 9,
       OLESTR("'2147483648'")},
      {"a machine unsigned 2147483648 is a caption", Integer(VT_UINT, 2147483648LL), false, 9,
       OLESTR("'2147483648'")},
      {"a 64-bit 2147483648 is a caption", Integer(VT_I8, 2147483648LL), false, 9, OLESTR("'2147483648'")},
      {"a 64-bit -2147483649 is a caption", Integer(VT_I8, -2147483649LL), false, 12,
       OLESTR("'-2147483649'")},
  };
  for (const Found &c : cases) {
    SCOPED_TRACE(c.name);
    // Set for every case, also when false, so that no case runs with the option of the one before
    // it.
    SetCaseOption(Variant::Bool(c.matchCase));
    ListedItems items = Fruits();
    WString identifierText;
    EXPECT_EQ(items.FindItem(c.identifier, identifierText), c.index);
    EXPECT_EQ(identifierText, c.identifierText);
  }
}

TEST_F(FindItemTest, EveryIntegerTypeIsAnIndex) {
  // The value 3 fits the narrowest of these types, so the same expectation serves them all.
  for (const VARTYPE type : {VT_I1, VT_UI1, VT_I2, VT_UI2, VT_I4, VT_UI4, VT_INT, VT_UINT, VT_I8, VT_UI8}) {
    SCOPED_TRACE(type);
    ListedItems items = Fruits();
    WString identifierText;
    EXPECT_EQ(items.FindItem(Integer(type, 3), identifierText), 3);
    EXPECT_EQ(identifierText, OLESTR("3"));
  }
}

TEST_F(FindItemTest, ValuesHeldByReferenceAreFollowed) {
  LONG three = 3;
  Variant byRefInteger;
  byRefInteger.vt = VT_BYREF | VT_I4;
  // The value borrows the variable, which therefore has to outlive every search in this test.
  byRefInteger.plVal = &three;
  // The case option is not set in this test, and the lower-case text is expected to find "Cherry"
  // at index 2.
  Variant caption = Variant::Text(OLESTR("cherry"));
  Variant byRefText;
  byRefText.vt = VT_BYREF | VT_BSTR;
  byRefText.pbstrVal = &caption.bstrVal;
  Variant truth = Variant::Bool(true);

  // The last case has two levels: a reference to a value that is itself a reference to the
  // integer. Following just one level would not arrive at 3.
  const std::pair<Variant, LONG> cases[] = {
      {byRefInteger, 3}, {byRefText, 2}, {ReferenceTo(truth), 1}, {ReferenceTo(byRefInteger), 3}};
  for (const auto &[identifier, index] : cases) {
    SCOPED_TRACE(index);
    ListedItems items = Fruits();
    WString identifierText;
    EXPECT_EQ(items.FindItem(identifier, identifierText), index);
  }
}

struct NotFound {
  const char *name;
  Variant identifier;
  bool matchCase;
  const OLECHAR *message;
  // A failed caption search gives the item count and a list of captions, while an index out of
  // range gives the count alone.
  const OLECHAR *details;
};

TEST_F(FindItemTest, IdentifiersThatNameNoItemFail) {
  constexpr const OLECHAR *kInvalid = OLESTR("Invalid item identifier.");
  constexpr const OLECHAR *kInvalidDetails = OLESTR(
      "The parameter must contain the item\u2019s index (an integer, from 0) or its caption (a string).\n"
      "The caption can contain the asterisk (*) or question mark (?) wildcards.");
  Variant nullReference;
  nullReference.vt = VT_BYREF | VT_I4;
  // The type promises an integer but there is none to read, so this must be reported as an invalid
  // identifier and not followed.
  nullReference.plVal = nullptr;

  // The limits 2147483647 and -2147483648 still count as indexes, so their messages show a bare
  // number. A number in brackets remains an index even beyond 32 bits: "[0099999999999]" loses its
  // leading zeros and is reported as 99999999999, whereas a plain integer of that size would be
  // searched as a caption.
  const NotFound cases[] = {
      {"case option on: apple* misses Apple pie", Variant::Text(OLESTR("apple*")), true,
       OLESTR("The combo box item 'apple*' not found."), kFruitsListed},
      {"the caption is shown as given", Variant::Text(OLESTR("NO SUCH*")), false,
       OLESTR("The combo box item 'NO SUCH*' not found."), kFruitsListed},
      {"an index past the end", Variant::Int(13), false, OLESTR("The combo box item 13 not found."),
       OLESTR("Total number of items: 13.")},
      {"a negative index", Variant::Int(-1), false, OLESTR("The combo box item -1 not found."),
       OLESTR("Total number of items: 13.")},
      {"the largest unsigned 32-bit index", Integer(VT_UI4, 2147483647), false,
       OLESTR("The combo box item 2147483647 not found."), OLESTR("Total number of items: 13.")},
      {"the smallest 64-bit index", Integer(VT_I8, -2147483648LL), false,
       OLESTR("The combo box item -2147483648 not found."), OLESTR("Total number of items: 13.")},
      {"a bracket index past the end", Variant::Text(OLESTR("[13]")), false,
       OLESTR("The combo box item 13 not found."), OLESTR("Total number of items: 13.")},
      {"a bracket index beyond 32 bits", Variant::Text(OLESTR("[0099999999999]")), false,
       OLESTR("The combo box item 99999999999 not found."), OLESTR("Total number of items: 13.")},
      {"null converts to no text", Null(), false, kInvalid, kInvalidDetails},
      {"an array converts to no text", VariantArray({Variant::Int(1)}), false, kInvalid, kInvalidDetails},
      {"a reference to nothing", nullReference, false, kInvalid, kInvalidDetails},
  };
  for (const NotFound &c : cases) {
    SCOPED_TRACE(c.name);
    SetCaseOption(Variant::Bool(c.matchCase));
    ListedItems items = Fruits();
    WString identifierText;
    // Calling value() on an empty result throws, so a search that unexpectedly succeeds ends the
    // test here.
    const CqxInvokeException failure =
        FailureOf([&] { items.FindItem(c.identifier, identifierText); }).value();
    EXPECT_EQ(failure.Message(), c.message);
    EXPECT_EQ(failure.Details(), c.details);
    EXPECT_EQ(failure.Kind(), ekError);
  }
}

TEST_F(FindItemTest, FailedSearchListsElevenItemsThenDots) {
  const WString letters = OLESTR("abcdefghijklmno");
  // The limit lies between 11 and 12: eleven captions are listed in full and closed with a full
  // stop, and from the twelfth on dots take the place of the rest. With no items the list is left
  // out altogether.
  const std::pair<size_t, const OLECHAR *> cases[] = {
      {0, OLESTR("Total number of items: 0.")},
      {1, OLESTR("Total number of items: 1.\r\nItems: 'a'.")},
      {11,
       OLESTR("Total number of items: 11.\r\nItems: 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k'.")},
      {12, OLESTR("Total number of items: 12.\r\nItems: 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', "
                  "'k', ...")},
      {15, OLESTR("Total number of items: 15.\r\nItems: 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', "
                  "'k', ...")},
  };
  for (const auto &[count, details] : cases) {
    SCOPED_TRACE(count);
    std::vector<WString> texts;
    // Makes a string of one letter, so item i has the caption letters[i]. The longest list ends at
    // "o", and the "z" searched for is never among them.
    for (size_t i = 0; i < count; ++i) texts.emplace_back(1, letters[i]);
    ListedItems items(texts);
    WString identifierText;
    const CqxInvokeException failure =
        FailureOf([&] { items.FindItem(Variant::Text(OLESTR("z")), identifierText); }).value();
    EXPECT_EQ(failure.Message(), OLESTR("The combo box item 'z' not found."));
    EXPECT_EQ(failure.Details(), details);
  }
}

TEST_F(FindItemTest, CaseOptionIsReadAtEverySearch) {
  // The empty value has to come first: it stands for an option that was never set, and the later
  // cases set it for good. Numbers count as true unless they are 0, so 2 and -1 both turn case
  // matching on.
  const std::pair<Variant, bool> cases[] = {
      {Variant(), false},       {Variant::Bool(false), false}, {Variant::Bool(true), true},
      {Variant::Int(0), false}, {Variant::Int(2), true},       {Variant::Int(-1), true},
  };
  // One control throughout: a change of the option applies to the next search.
  ListedItems items({OLESTR("Apple pie"), OLESTR("apple tart")});
  for (const auto &[option, matchCase] : cases) {
    SCOPED_TRACE(matchCase);
    // An empty value is not stored, which leaves the option unset for the first case.
    if (option.vt != VT_EMPTY) SetCaseOption(option);
    WString identifierText;
    // Without case matching the pattern stops at "Apple pie", index 0; with it that item is passed
    // over and "apple tart", index 1, is found.
    EXPECT_EQ(items.FindItem(Variant::Text(OLESTR("apple*")), identifierText), matchCase ? 1 : 0);
  }
}

TEST_F(FindItemTest, CheckIndexAcceptsOnlyIndexesOfItems) {
  ListedItems items({OLESTR("a"), OLESTR("b"), OLESTR("c")});
  WString identifierText;
  EXPECT_EQ(items.CheckIndex(2, identifierText), 2);
  EXPECT_EQ(identifierText, OLESTR("2"));
  // With three items the valid indexes are 0 to 2, so 3 is the first one past the end and -1 the
  // first one below.
  for (const LONG index : {3, -1}) {
    const CqxInvokeException failure = FailureOf([&] { items.CheckIndex(index, identifierText); }).value();
    EXPECT_EQ(failure.Details(), OLESTR("Total number of items: 3."));
  }

  // Without a name for the kind of control the message falls back to "control item", where the
  // other lists say "combo box item".
  ListedItems unnamed({OLESTR("a")}, std::nullopt);
  EXPECT_EQ(FailureOf([&] { unnamed.CheckIndex(5, identifierText); }).value().Message(),
            OLESTR("The control item 5 not found."));
}

}  // namespace
}  // namespace qxOpenAppHook::testing
