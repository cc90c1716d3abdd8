// "&H" and "&O" number text to numbers.
#include "oleaut/number_text.h"

namespace qx::oleaut {
namespace {

const OLECHAR *SkipSpaces(const OLECHAR *p) {
  while (IsNumberSpace(*p)) ++p;
  return p;
}

// The digit's value in the radix whose digits take `shift` bits, or -1.
int DigitValue(OLECHAR c, unsigned shift) {
  int value = -1;
  if (c >= u'0' && c <= u'9') value = c - u'0';
  if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
  if (c >= u'a' && c <= u'f') value = c - u'a' + 10;
  return value < (1 << shift) ? value : -1;
}

}  // namespace

HRESULT ParseRadixNumber(const OLECHAR *text, ULONGLONG *value) {
  const OLECHAR *p = SkipSpaces(text ? text : u"");
  // A sign or parentheses are taken and, as Windows does, change nothing.
  const bool parens = *p == u'(';
  const bool leadingSign = *p == u'-' || *p == u'+';
  if (parens || leadingSign) ++p;
  if (p[0] != u'&') return S_FALSE;
  unsigned shift = 0;
  if (p[1] == u'H' || p[1] == u'h') shift = 4;
  if (p[1] == u'O' || p[1] == u'o') shift = 3;
  if (shift == 0) return S_FALSE;
  p += 2;
  ULONGLONG result = 0;
  bool overflow = false;
  const OLECHAR *digits = p;
  for (int digit; (digit = DigitValue(*p, shift)) >= 0; ++p) {
    overflow = overflow || (result >> (64 - shift)) != 0;
    result = result << shift | static_cast<ULONGLONG>(digit);
  }
  if (p == digits) return DISP_E_TYPEMISMATCH;
  if (parens && *p++ != u')') return DISP_E_TYPEMISMATCH;
  if (!parens && !leadingSign && (*p == u'-' || *p == u'+')) ++p;
  if (*SkipSpaces(p) != 0) return DISP_E_TYPEMISMATCH;
  if (overflow) return DISP_E_OVERFLOW;
  *value = result;
  return S_OK;
}

}  // namespace qx::oleaut
