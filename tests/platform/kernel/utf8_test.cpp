// The UTF-8 codec that the platform layer and the host share: one U+FFFD
// for each maximal subpart of an ill-formed sequence.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "qxcom/utf8.h"

namespace {

using qx::com::FromUtf8;
using qx::com::ToUtf8;
using qx::com::WString;

// Runs the codec in both directions over tables of bytes and UTF-16 text. The decoding table goes
// from well-formed text and the edges of the valid ranges to cut, overlong and stray bytes; the
// encoding table covers surrogates in and out of pairs. The encoding test also decodes its own
// output.
TEST(Utf8, DecodesWellFormedTextAndReplacesEachMaximalSubpart) {
  // In the standard's example F1 80 80, E1 80 and C2 are each the start of a valid sequence, so
  // they give one U+FFFD each. In E0 80 AF the 80 may not follow E0, so all three bytes are
  // replaced singly.
  const struct {
    const char *what;
    std::string bytes;
    WString text;
  } cases[] = {
      {"ASCII", "plain", OLESTR("plain")},
      {"two and three bytes", "caf\xc3\xa9 \xe2\x82\xac", OLESTR("caf\u00e9 \u20ac")},
      {"outside the BMP: a surrogate pair", "\xf0\x9f\x98\x80", OLESTR("\U0001F600")},
      {"the last character", "\xf4\x8f\xbf\xbf", OLESTR("\U0010FFFF")},
      {"the last before the surrogates", "\xed\x9f\xbf", OLESTR("\uD7FF")},
      {"a cut two-byte sequence", "\xc3", OLESTR("\uFFFD")},
      {"a cut three-byte sequence is one", "a\xe2\x82", OLESTR("a\uFFFD")},
      {"a cut four-byte sequence before text", "\xf0\x9f\x98x", OLESTR("\uFFFDx")},
      {"a cut sequence before another", "\xe2\x82\xe2\x82\xac", OLESTR("\uFFFD\u20ac")},
      {"overlong two bytes", "\xc0\xaf", OLESTR("\uFFFD\uFFFD")},
      {"overlong three bytes", "\xe0\x80\xaf", OLESTR("\uFFFD\uFFFD\uFFFD")},
      {"overlong four bytes", "\xf0\x80\x80\xaf", OLESTR("\uFFFD\uFFFD\uFFFD\uFFFD")},
      {"an encoded surrogate", "\xed\xa0\x80", OLESTR("\uFFFD\uFFFD\uFFFD")},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", OLESTR("\uFFFD\uFFFD\uFFFD\uFFFD")},
      {"a lead no sequence starts", "\xf5\x80", OLESTR("\uFFFD\uFFFD")},
      {"stray continuation bytes", "\x80\xbf", OLESTR("\uFFFD\uFFFD")},
      {"the standard's example",
       "a\xf1\x80\x80\xe1\x80\xc2"
       "b\x80"
       "c\x80\xbf"
       "d",
       OLESTR("a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd")},
      {"a zero is a character", std::string("a\0b", 3), WString(OLESTR("a\0b"), 3)},
  };
  for (const auto &c : cases) EXPECT_EQ(FromUtf8(c.bytes), c.text) << c.what;
}

TEST(Utf8, EncodesCharactersAndReplacesUnpairedSurrogates) {
  // These are the halves of U+1F600: 0xF600 remains after subtracting 0x10000, its upper bits 0x3D
  // give D83D and its lower ten bits 0x200 give DE00.
  const WCHAR high = 0xD83D, low = 0xDE00;
  const struct {
    const char *what;
    WString text;
    std::string bytes;
  } cases[] = {
      {"ASCII and BMP", OLESTR("caf\u00e9 \u20ac"), "caf\xc3\xa9 \xe2\x82\xac"},
      {"a surrogate pair", WString{high, low}, "\xf0\x9f\x98\x80"},
      {"a lone high surrogate", WString{high, OLESTR('x')}, "\xef\xbf\xbdx"},
      {"a lone low surrogate at the end", WString{OLESTR('x'), low}, "x\xef\xbf\xbd"},
      {"a pair the wrong way round", WString{low, high}, "\xef\xbf\xbd\xef\xbf\xbd"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ToUtf8(c.text), c.bytes) << c.what;
    // The comparison is with the decoded bytes, not with c.text, because a lone surrogate comes
    // back as U+FFFD.
    EXPECT_EQ(FromUtf8(ToUtf8(c.text)), FromUtf8(c.bytes)) << c.what;
  }
}

}  // namespace
