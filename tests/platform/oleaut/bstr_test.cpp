// Automation strings: the length prefix, embedded zeros, reallocation.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "ole_text.h"
#include "qxtest/wine.h"

namespace {

// Checks that a BSTR's length is what its prefix says, whatever zeros the text holds. The tests
// allocate strings from text, from a count of characters and from a count of bytes, then
// reallocate them, and free what they allocated. Null counts as an empty string, and sizes too
// large for the prefix yield null.
TEST(Bstr, LengthComesFromThePrefixNotFromTheFirstZero) {
  const struct {
    const char *name;
    // The strings are allocated while the table is built, and the loop frees each one after its
    // checks.
    BSTR s;
    UINT length;
    UINT bytes;
    OleString text;
  } cases[] = {
      {"text", SysAllocString(OLESTR("abc")), 3, 3 * sizeof(OLECHAR), OLESTR("abc")},
      {"empty text", SysAllocString(OLESTR("")), 0, 0, OleString()},
      {"cut by length", SysAllocStringLen(OLESTR("abcdef"), 2), 2, 2 * sizeof(OLECHAR), OLESTR("ab")},
      {"embedded zero", SysAllocStringLen(OLESTR("a\0b"), 3), 3, 3 * sizeof(OLECHAR),
       OleString(OLESTR("a\0b"), 3)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.s, nullptr);
    EXPECT_EQ(SysStringLen(c.s), c.length);
    EXPECT_EQ(SysStringByteLen(c.s), c.bytes);
    EXPECT_EQ(c.s[c.length], 0) << "terminating zero";
    EXPECT_EQ(TextOf(c.s), c.text);
    SysFreeString(c.s);
  }
}

TEST(Bstr, WithoutASourceTheLengthIsRoomToFill) {
  // Only the length and the terminator are checked, since the four characters have no defined
  // content yet.
  BSTR s = SysAllocStringLen(nullptr, 4);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(SysStringLen(s), 4u);
  EXPECT_EQ(s[4], 0);
  SysFreeString(s);
}

TEST(Bstr, ThePrefixHoldsTheByteLengthRightBeforeTheText) {
  BSTR s = SysAllocString(OLESTR("hello"));
  DWORD prefix;
  // The prefix counts bytes without the terminator: five characters of two bytes give 10.
  std::memcpy(&prefix, reinterpret_cast<const BYTE *>(s) - sizeof(DWORD), sizeof prefix);
  EXPECT_EQ(prefix, 5 * sizeof(OLECHAR));
  SysFreeString(s);
}

TEST(Bstr, AByteLengthKeepsTheBytesEvenAnOddNumberOfThem) {
  BSTR s = SysAllocStringByteLen("abc", 3);
  EXPECT_EQ(SysStringByteLen(s), 3u);
  EXPECT_EQ(SysStringLen(s), 1u);
  const char terminated[] = "abc\0\0";
  EXPECT_EQ(std::memcmp(s, terminated, sizeof terminated), 0) << "the bytes, then a zero character";
  SysFreeString(s);
}

// The whole character after the last one the bytes reach is zero. A string
// as long, filled and freed just before, leaves its bytes in the block that
// the heap most likely hands out again.
TEST(Bstr, AnOddByteLengthEndsInAWholeZeroCharacter) {
  for (UINT bytes : {1u, 3u, 41u, 77u}) {
    SCOPED_TRACE(bytes);
    const std::string filled(bytes + 3, '\xFF');
    SysFreeString(SysAllocStringByteLen(filled.data(), bytes + 3));
    BSTR s = SysAllocStringByteLen(filled.data(), bytes);
    ASSERT_NE(s, nullptr);
    const auto *text = reinterpret_cast<const BYTE *>(s);
    const BYTE zeros[3] = {};
    EXPECT_EQ(std::memcmp(text + bytes, zeros, sizeof zeros), 0);
    SysFreeString(s);
  }
}

// The length prefix sits at 4 mod 8. Wine pads the block only in 64-bit
// builds, so its 32-bit strings start at 4 mod 8.
TEST(Bstr, TheTextIsEightByteAligned) {
  const std::uintptr_t remainder = qxtest::WindowsOrWine<std::uintptr_t>(0, sizeof(void *) == 8 ? 0 : 4);
  for (UINT length = 0; length < 12; ++length) {
    SCOPED_TRACE(length);
    BSTR s = SysAllocStringLen(nullptr, length);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(s) % 8, remainder);
    SysFreeString(s);
  }
}

TEST(Bstr, NullIsTheEmptyText) {
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(SysStringByteLen(nullptr), 0u);
  SysFreeString(nullptr);
}

// The source may be the old string itself or a part of it, of any length:
// only its own characters are read. Shrinking keeps the block.
TEST(Bstr, ReallocationMayReadFromTheOldText) {
  enum class Source { kOldText, kNone };
  const struct {
    const char *name;
    const OLECHAR *text;
    Source source;
    UINT offset;
    UINT length;
    OleString expected;  // the first characters of the new text
    bool sameBlock;
  } cases[] = {
      {"the old text, far longer", OLESTR("abcd"), Source::kOldText, 0, 1000000, OLESTR("abcd"), false},
      {"a part of the old text", OLESTR("hello world"), Source::kOldText, 6, 5, OLESTR("world"), true},
      {"the old text, shorter", OLESTR("hello"), Source::kOldText, 0, 3, OLESTR("hel"), true},
      {"no source, shorter", OLESTR("hello"), Source::kNone, 0, 2, OLESTR("he"), true},
      {"no source, longer", OLESTR("ab"), Source::kNone, 0, 40, OLESTR("ab"), false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    BSTR s = SysAllocString(c.text);
    const BSTR before = s;
    const OLECHAR *source = c.source == Source::kNone ? nullptr : s + c.offset;
    ASSERT_TRUE(SysReAllocStringLen(&s, source, c.length));
    EXPECT_EQ(SysStringLen(s), c.length);
    EXPECT_EQ(s[c.length], 0) << "terminating zero";
    EXPECT_EQ(OleString(s, c.expected.size()), c.expected);
    if (c.sameBlock) {
      EXPECT_EQ(s, before);
    }
    SysFreeString(s);
  }
}

TEST(Bstr, ReallocationReplacesTheText) {
  BSTR s = SysAllocString(OLESTR("hello world"));
  ASSERT_TRUE(SysReAllocString(&s, OLESTR("a longer text than before")));
  EXPECT_EQ(TextOf(s), OLESTR("a longer text than before"));
  ASSERT_TRUE(SysReAllocStringLen(&s, OLESTR("x\0y"), 3));
  EXPECT_EQ(TextOf(s), OleString(OLESTR("x\0y"), 3));
  ASSERT_TRUE(SysReAllocStringLen(&s, nullptr, 2));
  EXPECT_EQ(SysStringLen(s), 2u);
  SysFreeString(s);

  // With no old string, reallocation acts as a plain allocation.
  BSTR none = nullptr;
  ASSERT_TRUE(SysReAllocString(&none, OLESTR("new")));
  EXPECT_EQ(TextOf(none), OLESTR("new"));
  SysFreeString(none);
}

TEST(Bstr, ALengthBeyondWhatThePrefixHoldsGivesNoString) {
  // 0x80000000 characters are 0x100000000 bytes, which wraps to 0 in 32 bits. 0xFFFFFFFF bytes fit
  // the prefix but leave no 32-bit room for prefix and terminator.
  EXPECT_EQ(SysAllocStringLen(nullptr, 0x80000000u), nullptr);
  EXPECT_EQ(SysAllocStringByteLen(nullptr, 0xFFFFFFFFu), nullptr);
}

}  // namespace
