/*
 * Converts between UTF-16 and UTF-8 one code point at a time. Each direction decodes a code point,
 * puts U+FFFD in place of what is not a character, and leaves the encoding to an Append helper,
 * which does no checking of its own.
 */
#include "host/text/utf8.h"

namespace qx::host {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string &out, char32_t c) {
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

void AppendUtf16(qx::com::WString &out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<WCHAR>(c);
  } else {
    // What remains after the subtraction is 20 bits, ten for each surrogate: U+1F600 leaves
    // 0xF600, giving 0xD83D and 0xDE00.
    c -= 0x10000;
    out += static_cast<WCHAR>(0xD800 | (c >> 10));
    out += static_cast<WCHAR>(0xDC00 | (c & 0x3FF));
  }
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::string ToUtf8(qx::com::WStringView text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // A high surrogate counts only with a low one right after it, and the increment inside then
    // consumes both units. Any other surrogate is replaced alone, and the unit after it is read
    // afresh.
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  return out;
}

qx::com::WString FromUtf8(std::string_view text) {
  qx::com::WString out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits tell the length; 0 marks a stray continuation byte or a byte that
    // cannot start a sequence.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length != 0 && i + length <= text.size();
    int read = 1;  // the bytes of this sequence, so that a broken one is one replacement
    for (; read < length && i + read < text.size(); ++read) {
      const auto next = static_cast<unsigned char>(text[i + read]);
      // Stops before the offending byte, so it starts the next sequence: E2 41 gives U+FFFD and
      // then "A".
      if ((next & 0xC0) != 0x80) break;
      c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Checks the smallest value per length, so C0 80, which decodes to 0 in two bytes, is refused.
    valid =
        valid && read == length && c >= kSmallest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    AppendUtf16(out, valid ? c : kReplacement);
    // At least 1 even for an invalid lead byte, so the loop always advances.
    i += read;
  }
  return out;
}

}  // namespace qx::host
