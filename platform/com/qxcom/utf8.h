// The one UTF-8 codec of the platform layer and the host: UTF-8 (POSIX
// names, the environment, the command line, files, terminals) to and from
// the UTF-16 texts of the Windows side. Both directions replace what is no
// character by U+FFFD, so a name reads the same wherever it is converted.
#pragma once
#include <string>
#include <string_view>

#include "qxcom/wstring.h"

namespace qx::com {
namespace utf8_detail {

constexpr char32_t kReplacement = 0xFFFD;

inline bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

inline void AppendUtf8(std::string &out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

inline void AppendUtf16(WString &out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<WCHAR>(c);
  } else {
    c -= 0x10000;
    out += static_cast<WCHAR>(0xD800 | (c >> 10));
    out += static_cast<WCHAR>(0xDC00 | (c & 0x3FF));
  }
}

// A well-formed sequence by its lead byte: how many bytes follow, and the
// range of the first of them (which rules out overlong forms, surrogates and
// values past U+10FFFF); every later one is 80..BF. No bytes follow a lead
// that starts no sequence.
struct Sequence {
  int following;
  unsigned char low;
  unsigned char high;
};

inline Sequence SequenceOf(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {1, 0x80, 0xBF};
  if (lead == 0xE0) return {2, 0xA0, 0xBF};
  if (lead == 0xED) return {2, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {2, 0x80, 0xBF};
  if (lead == 0xF0) return {3, 0x90, 0xBF};
  if (lead == 0xF4) return {3, 0x80, 0x8F};
  if (lead >= 0xF1 && lead <= 0xF3) return {3, 0x80, 0xBF};
  return {0, 0, 0};
}

}  // namespace utf8_detail

// An unpaired surrogate becomes U+FFFD.
inline std::string ToUtf8(WStringView text) {
  using namespace utf8_detail;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = static_cast<char16_t>(text[i]);
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(static_cast<char16_t>(text[i + 1]))) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(text[++i]) - 0xDC00);
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  return out;
}

// Each maximal subpart of an ill-formed sequence (the longest start of a
// well-formed sequence, or else one byte) becomes one U+FFFD, as the Unicode
// standard recommends: "\xE2\x82" cut short is one, "\xC0\xAF" two.
inline WString FromUtf8(std::string_view text) {
  using namespace utf8_detail;
  WString out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
      out += static_cast<WCHAR>(lead);
      continue;
    }
    const Sequence sequence = SequenceOf(lead);
    char32_t c = lead & (0x3F >> sequence.following);
    int read = 0;
    for (; read < sequence.following && i < text.size(); ++read, ++i) {
      const auto next = static_cast<unsigned char>(text[i]);
      const unsigned char low = read == 0 ? sequence.low : 0x80;
      const unsigned char high = read == 0 ? sequence.high : 0xBF;
      if (next < low || next > high) break;
      c = (c << 6) | (next & 0x3F);
    }
    AppendUtf16(out, sequence.following != 0 && read == sequence.following ? c : kReplacement);
  }
  return out;
}

}  // namespace qx::com
