// GUIDs as text: writing, reading either case, and the codes for malformed
// text.
#include <gtest/gtest.h>

#include <cstring>

#include "ole_text.h"

namespace {

// Every group of its text form contains a letter, so upper and lower case differ in each. Data4
// supplies the last two groups: its first two bytes give BAA2 and the other six E56CA174E77F.
const GUID kSample = {0x25D42377, 0x9DA1, 0x4AFA, {0xBA, 0xA2, 0xE5, 0x6C, 0xA1, 0x74, 0xE7, 0x7F}};

// The text has 38 characters, made of 32 digits, 4 hyphens and 2 braces, and the terminating zero
// makes 39, which StringFromGUID2 includes in its result. A different result gives an empty string
// here, which matches none of the expected texts.
OleString Text(const GUID &g) {
  OLECHAR buffer[39];
  return StringFromGUID2(g, buffer, 39) == 39 ? OleString(buffer) : OleString();
}

TEST(GuidText, WritesBracesAndUpperCaseDigits) {
  // The interface ids and the null GUID also check that leading zeros are kept: a Data1 of 0x20400
  // is written as 00020400.
  const struct {
    GUID guid;
    const OLECHAR *text;
  } cases[] = {
      {kSample, OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F}")},
      {GUID_NULL, OLESTR("{00000000-0000-0000-0000-000000000000}")},
      {IID_IUnknown, OLESTR("{00000000-0000-0000-C000-000000000046}")},
      {IID_IDispatch, OLESTR("{00020400-0000-0000-C000-000000000046}")},
      {IID_IErrorInfo, OLESTR("{1CF2B120-547D-101B-8E65-08002B2BD119}")},
      {IID_ICreateErrorInfo, OLESTR("{22F03340-547D-101B-8E65-08002B2BD119}")},
      {IID_ISupportErrorInfo, OLESTR("{DF0B3D60-548F-101B-8E65-08002B2BD119}")},
  };
  for (const auto &c : cases) EXPECT_EQ(Text(c.guid), c.text);
}

TEST(GuidText, NeedsRoomForTheTerminatingZero) {
  OLECHAR buffer[39] = {};
  // A buffer of 38 would hold the characters but not the zero, and the answer is 0 instead of a
  // shortened text.
  EXPECT_EQ(StringFromGUID2(kSample, buffer, 38), 0);
  EXPECT_EQ(StringFromGUID2(kSample, buffer, 39), 39);
  EXPECT_EQ(buffer[38], 0);
}

TEST(GuidText, ReadsBackWhatItWritesInEitherCase) {
  const OLECHAR *texts[] = {OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F}"),
                            OLESTR("{25d42377-9da1-4afa-baa2-e56ca174e77f}"),
                            OLESTR("{25d42377-9DA1-4afa-BaA2-e56CA174e77F}")};
  for (const OLECHAR *text : texts) {
    SCOPED_TRACE(Printable(text));
    // Both start out null for each text, so a match with kSample must come from this round's read.
    CLSID clsid = GUID_NULL;
    IID iid = GUID_NULL;
    EXPECT_EQ(CLSIDFromString(text, &clsid), S_OK);
    EXPECT_EQ(IIDFromString(text, &iid), S_OK);
    EXPECT_TRUE(IsEqualGUID(clsid, kSample));
    EXPECT_TRUE(IsEqualGUID(iid, kSample));
  }
}

TEST(GuidText, RejectsMalformedTextWithTheCodesWindowsGives) {
  // CLSIDFromString has one code for every fault here, while IIDFromString looks at the length
  // first. A text that is not 38 characters long gives E_INVALIDARG, as the one without braces
  // does with 36. A text of the right length with a bad character or a misplaced hyphen gives
  // CO_E_IIDSTRING.
  const struct {
    const OLECHAR *text;
    HRESULT clsid;
    HRESULT iid;
  } cases[] = {
      {OLESTR("25D42377-9DA1-4AFA-BAA2-E56CA174E77F"), CO_E_CLASSSTRING, E_INVALIDARG},
      {OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F"), CO_E_CLASSSTRING, E_INVALIDARG},
      {OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F}x"), CO_E_CLASSSTRING, E_INVALIDARG},
      {OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA174E77G}"), CO_E_CLASSSTRING, CO_E_IIDSTRING},
      {OLESTR("{25D42377+9DA1-4AFA-BAA2-E56CA174E77F}"), CO_E_CLASSSTRING, CO_E_IIDSTRING},
      {OLESTR("(25D42377-9DA1-4AFA-BAA2-E56CA174E77F)"), CO_E_CLASSSTRING, CO_E_IIDSTRING},
      {OLESTR("{25D423779-DA1-4AFA-BAA2-E56CA174E77F}"), CO_E_CLASSSTRING, CO_E_IIDSTRING},
      {OLESTR("{ 5D42377-9DA1-4AFA-BAA2-E56CA174E77F}"), CO_E_CLASSSTRING, CO_E_IIDSTRING},
      {OLESTR("Quorvix.Application"), CO_E_CLASSSTRING, E_INVALIDARG},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Printable(c.text));
    // Left uninitialized because only the result codes matter here; the next test looks at what a
    // failed read leaves in it.
    GUID g;
    EXPECT_EQ(CLSIDFromString(c.text, &g), c.clsid);
    EXPECT_EQ(IIDFromString(c.text, &g), c.iid);
  }
}

// What a failed read leaves in a GUID that held 0xAB in every byte: the
// fields read before the fault, Data1 to Data3 digit by digit.
TEST(GuidText, MalformedTextLeavesWhatWasReadBeforeTheFault) {
  // Three outcomes that recur in the table: nothing written, the complete GUID stored although the
  // call failed, and the GUID set to zero.
  const OLECHAR *kUntouched = OLESTR("{ABABABAB-ABAB-ABAB-ABAB-ABABABABABAB}");
  const OLECHAR *kWhole = OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F}");
  const OLECHAR *kNull = OLESTR("{00000000-0000-0000-0000-000000000000}");
  // The two functions part ways on length and on the opening brace. IIDFromString refuses a text
  // of the wrong length before it writes anything, while CLSIDFromString reads as far as it can,
  // so a missing closing brace still leaves the whole GUID. Without an opening brace
  // CLSIDFromString zeroes the GUID and IIDFromString leaves it alone.
  const struct {
    const OLECHAR *text;
    HRESULT clsid;
    // Data1 to Data3 start at zero and shift in one digit at a time: 25D4237X stops after seven
    // digits and leaves 025D4237, and 9DX1 leaves 009D. Data4 is stored by whole bytes, so the
    // pair 7G leaves its byte at AB although the 7 was valid.
    const OLECHAR *clsidLeft;
    HRESULT iid;
    const OLECHAR *iidLeft;
  } cases[] = {
      {OLESTR(""), CO_E_CLASSSTRING, kNull, E_INVALIDARG, kUntouched},
      {OLESTR("(25D42377-9DA1-4AFA-BAA2-E56CA174E77F)"), CO_E_CLASSSTRING, kNull, CO_E_IIDSTRING, kUntouched},
      {OLESTR("{ 5D42377-9DA1-4AFA-BAA2-E56CA174E77F}"), CO_E_CLASSSTRING,
       OLESTR("{00000000-ABAB-ABAB-ABAB-ABABABABABAB}"), CO_E_IIDSTRING,
       OLESTR("{00000000-ABAB-ABAB-ABAB-ABABABABABAB}")},
      {OLESTR("{25D4237X-9DA1-4AFA-BAA2-E56CA174E77F}"), CO_E_CLASSSTRING,
       OLESTR("{025D4237-ABAB-ABAB-ABAB-ABABABABABAB}"), CO_E_IIDSTRING,
       OLESTR("{025D4237-ABAB-ABAB-ABAB-ABABABABABAB}")},
      {OLESTR("{25D42377+9DA1-4AFA-BAA2-E56CA174E77F}"), CO_E_CLASSSTRING,
       OLESTR("{25D42377-ABAB-ABAB-ABAB-ABABABABABAB}"), CO_E_IIDSTRING,
       OLESTR("{25D42377-ABAB-ABAB-ABAB-ABABABABABAB}")},
      {OLESTR("{25D42377-9DX1-4AFA-BAA2-E56CA174E77F}"), CO_E_CLASSSTRING,
       OLESTR("{25D42377-009D-ABAB-ABAB-ABABABABABAB}"), CO_E_IIDSTRING,
       OLESTR("{25D42377-009D-ABAB-ABAB-ABABABABABAB}")},
      {OLESTR("{25D42377-9DA1-4AFA-ZAA2-E56CA174E77F}"), CO_E_CLASSSTRING,
       OLESTR("{25D42377-9DA1-4AFA-ABAB-ABABABABABAB}"), CO_E_IIDSTRING,
       OLESTR("{25D42377-9DA1-4AFA-ABAB-ABABABABABAB}")},
      {OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA174E77G}"), CO_E_CLASSSTRING,
       OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA174E7AB}"), CO_E_IIDSTRING,
       OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA174E7AB}")},
      {OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA1}"), CO_E_CLASSSTRING,
       OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA1ABABAB}"), E_INVALIDARG, kUntouched},
      {OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F"), CO_E_CLASSSTRING, kWhole, E_INVALIDARG, kUntouched},
      {OLESTR("{25D42377-9DA1-4AFA-BAA2-E56CA174E77F}x"), CO_E_CLASSSTRING, kWhole, E_INVALIDARG, kUntouched},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Printable(c.text));
    GUID g;
    std::memset(&g, 0xAB, sizeof g);
    EXPECT_EQ(CLSIDFromString(c.text, &g), c.clsid);
    EXPECT_EQ(Text(g), c.clsidLeft);
    // Filled again, since otherwise the second function would start from what the first one left.
    std::memset(&g, 0xAB, sizeof g);
    EXPECT_EQ(IIDFromString(c.text, &g), c.iid);
    EXPECT_EQ(Text(g), c.iidLeft);
  }
}

// A null pointer counts as a request for the null GUID and succeeds, unlike the empty text in the
// table above. The GUID starts as kSample both times to show that it is overwritten.
TEST(GuidText, NoTextIsTheNullGuid) {
  GUID g = kSample;
  EXPECT_EQ(CLSIDFromString(nullptr, &g), S_OK);
  EXPECT_TRUE(IsEqualGUID(g, GUID_NULL));
  g = kSample;
  EXPECT_EQ(IIDFromString(nullptr, &g), S_OK);
  EXPECT_TRUE(IsEqualGUID(g, GUID_NULL));
}

TEST(GuidText, ComparesEveryByte) {
  GUID other = kSample;
  EXPECT_TRUE(IsEqualGUID(kSample, other));
  // Flips a single bit at the far end of the structure, turning 7F into 7E; the second change
  // flips the top bit of the first field. Restoring the copy in between keeps it to one difference
  // at a time.
  other.Data4[7] ^= 1;
  EXPECT_FALSE(IsEqualGUID(kSample, other));
  other = kSample;
  other.Data1 ^= 0x80000000u;
  EXPECT_FALSE(IsEqualGUID(kSample, other));
}

}  // namespace
