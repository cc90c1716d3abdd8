// Numbers as automation text, in English conventions whatever the locale.
#pragma once
#include <oleauto.h>

#include <string>

#include "oleaut/decimal.h"
#include "oleaut/number.h"

namespace qx::oleaut {

enum class NumberTarget { kInteger, kReal };

// The white space that number text may have around it.
inline bool IsNumberSpace(OLECHAR c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
inline bool IsDigit(OLECHAR c) { return c >= u'0' && c <= u'9'; }

// Parses number text the way Windows does for the standard parse flags:
// spaces around it, a leading or trailing sign or parentheses for a
// negative value, a "$" currency sign, "," thousands separators, a decimal
// point and an exponent. The text ends at its first zero. Integer targets
// get the exact value rounded half to even, real targets the nearest
// double. DISP_E_TYPEMISMATCH for text that is no number, DISP_E_OVERFLOW
// for a number beyond every type of the target kind.
HRESULT ParseNumber(const OLECHAR *text, NumberTarget target, Number *out);

// Parses number text as ParseNumber does, to its exact decimal value, with
// up to 28 decimals (more are rounded half to even); DISP_E_OVERFLOW for
// more than 29 digits before the point.
HRESULT ParseDecimal(const OLECHAR *text, Decimal *out);

// Parses "&H" (hexadecimal) or "&O" (octal) digits of up to 64 bits, with
// spaces around them and an optional sign or parentheses that Windows takes
// and ignores. S_FALSE when the text has no such prefix; DISP_E_TYPEMISMATCH
// when what follows it is malformed, DISP_E_OVERFLOW beyond 64 bits.
HRESULT ParseRadixNumber(const OLECHAR *text, ULONGLONG *value);

// The text Windows gives for a number: integers in full, reals read from a
// VT_R4 with up to 7 significant digits and others with up to 15, in
// exponent form ("1E+20") where printf's %G would use it.
std::u16string FormatNumber(const Number &n, VARTYPE source);

}  // namespace qx::oleaut
