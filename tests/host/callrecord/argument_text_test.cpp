// The record's texts: each kind of argument as text, and the UTF-8 form of
// the Windows side's texts.
#include <gtest/gtest.h>

#include "host/callrecord/argument_text.h"
#include "host_tree.h"
#include "qxcom/utf8.h"
#include "qxcom/variant.h"

namespace qx::host {
namespace {

using qx::com::Variant;

TEST(ArgumentText, EachKindOfArgumentReadsAsText) {
  BSTR text = SysAllocString(OLESTR("by ref"));
  Variant byReference;
  // A by-reference variant carries only the address of inner, so inner has to stay alive until the
  // table below has been built. The expected text is the quoted inner text, which shows that the
  // reference is followed.
  byReference.vt = VT_BYREF | VT_VARIANT;
  Variant inner = Variant::Text(OLESTR("inner"));
  byReference.pvarVal = &inner;
  // The texts are made while the table is initialised, so the loop at the end only compares
  // finished strings. A SecretArgument must read the same whether it holds characters or null, so
  // that neither its content nor its absence shows.
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {ArgumentText(__uuidof(IqxObjectTree)), "{0157ED9A-887B-4FC5-BBAD-19ECB6BD9115}"},
      {ArgumentText(LONG{-1}), "-1"},
      {ArgumentText(true), "true"},
      {ArgumentText(static_cast<const OLECHAR *>(nullptr)), "\"\""},
      {ArgumentText(text), "\"by ref\""},
      {ArgumentText(static_cast<const IUnknown *>(nullptr)), "null"},
      {ArgumentText(reinterpret_cast<HWND>(0xBEEF)), "window 0xBEEF"},
      {ArgumentText(Variant()), "empty"},
      {ArgumentText(Variant::Int(300)), "300"},
      {ArgumentText(Variant::Bool(false)), "false"},
      {ArgumentText(Variant::Double(0.5)), "0.5"},
      {ArgumentText(Variant::Text(OLESTR("caf\u00e9"))), "\"caf\xc3\xa9\""},
      {ArgumentText(byReference), "\"inner\""},
      {ArgumentsText(LONG{1}, true, Variant()), "1, true, empty"},
      {ArgumentsText(OLESTR("Text"), SecretArgument{OLESTR("hunter2")}), "\"Text\", (secret)"},
      {ArgumentText(SecretArgument{nullptr}), "(secret)"},
  };
  // The table keeps its own std::string copies, so the BSTR can go before the comparison.
  SysFreeString(text);
  for (const auto &c : cases) EXPECT_EQ(c.expected, c.text);
}

// Well-formed text must survive the trip in both directions; malformed input must become U+FFFD
// and leave its valid neighbours intact.
TEST(Utf8, ConvertsBothWaysAndReplacesWhatIsNoCharacter) {
  const struct {
    qx::com::WString wide;
    std::string narrow;
  } roundTrips[] = {{OLESTR("plain"), "plain"},
                    {OLESTR("caf\u00e9 \u20ac"), "caf\xc3\xa9 \xe2\x82\xac"},
                    {OLESTR("\U0001F600"), "\xf0\x9f\x98\x80"}};
  for (const auto &c : roundTrips) {
    EXPECT_EQ(c.narrow, qx::com::ToUtf8(c.wide));
    EXPECT_EQ(c.wide, qx::com::FromUtf8(c.narrow));
  }
  // A high surrogate with no low one after it: it turns into EF BF BD, the UTF-8 form of U+FFFD,
  // and the x behind it is kept.
  const OLECHAR lone[] = {0xD800, 'x', 0};
  EXPECT_EQ("\xef\xbf\xbdx", qx::com::ToUtf8(lone));
  // C0 can't start a valid sequence, and E2 82 is a three-byte sequence cut short that yields a
  // single U+FFFD. The literal is split because the a would otherwise be read as another hex digit
  // of the escape.
  EXPECT_EQ(qx::com::WString(OLESTR("\uFFFDa\uFFFD")), qx::com::FromUtf8("\xc0"
                                                                         "a\xe2\x82"));
  // ED A0 80 would decode to the surrogate D800. Only the first character is compared, so the
  // number of replacements is left open.
  EXPECT_EQ(qx::com::WString(OLESTR("\uFFFD")), qx::com::FromUtf8("\xed\xa0\x80").substr(0, 1))
      << "an encoded surrogate";
}

}  // namespace
}  // namespace qx::host
