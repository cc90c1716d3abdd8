// Case mapping maps each UTF-16 code unit on its own through Unicode's simple
// (one-to-one) mappings, as the C library's UTF-8 locale knows it:
// Latin-1 and every Latin block (Extended-A/B, Additional, fullwidth), and
// beyond them Greek, Cyrillic, Armenian, Georgian and the other cased
// scripts of the Basic Multilingual Plane. It never changes the length of a
// text: U+00DF has no capital, and characters outside the BMP (surrogate
// pairs) stay as they are, as Windows leaves them. Windows' default table
// has no lower form for U+0130 (its lower form is two characters), so it
// stays too.
#include "kernel/text_case.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

namespace qx::platform {
namespace {

locale_t UnicodeLocale() {
  // The process locale is not ours to depend on (its "C" locale cases ASCII
  // only), so the mapping comes from a locale of its own.
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

// One mapping of the C library, kept inside the BMP.
char16_t Mapped(char16_t c, wint_t (*map)(wint_t, locale_t)) {
  if (c >= 0xD800 && c <= 0xDFFF) return c;
  const locale_t locale = UnicodeLocale();
  if (locale == static_cast<locale_t>(0)) return c;
  const wint_t mapped = map(c, locale);
  return mapped <= 0xFFFF ? static_cast<char16_t>(mapped) : c;
}

}  // namespace

char16_t LowerCaseChar(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 0x20) : c;
  if (c == u'\u0130') return c;
  return Mapped(c, towlower_l);
}

char16_t UpperCaseChar(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 0x20) : c;
  return Mapped(c, towupper_l);
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           return LowerCaseChar(x) == LowerCaseChar(y);
         });
}

bool LessIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char16_t x, char16_t y) {
    return LowerCaseChar(x) < LowerCaseChar(y);
  });
}

}  // namespace qx::platform
