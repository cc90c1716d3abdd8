// The conversions VariantChangeTypeEx routes to. Each converts a direct
// value (never a reference) to one target type, writes a complete new value
// to `out` on success and leaves `out` untouched on failure.
#pragma once
#include <oleauto.h>

#include "oleaut/decimal.h"

namespace qx::oleaut {

// To an integer type, VT_R4, VT_R8 or VT_BOOL, from a number (a currency,
// a decimal or a date among them), a boolean, VT_EMPTY or text.
HRESULT ConvertToNumber(const VARIANT &source, VARTYPE vt, VARIANT *out);

// To VT_CY or VT_DECIMAL, from what ConvertToNumber takes.
HRESULT ConvertToDecimal(const VARIANT &source, VARTYPE vt, VARIANT *out);

// To VT_DATE, from what ConvertToNumber takes; text is read as a date.
HRESULT ConvertToDate(const VARIANT &source, VARIANT *out);

// To VT_BSTR, from a number, a boolean, a date or VT_EMPTY.
HRESULT ConvertToText(const VARIANT &source, USHORT flags, VARIANT *out);

// The exact value of a number, a boolean, VT_EMPTY or number text; a real
// keeps the digits DecimalFromNumber keeps.
HRESULT ReadExactValue(const VARIANT &source, Decimal *out);

// To VT_DISPATCH or VT_UNKNOWN, from the other: the object is asked for the
// interface, and a null object stays null.
HRESULT ConvertToObject(const VARIANT &source, VARTYPE vt, VARIANT *out);

// Between text and an array of bytes, which hold the text's UTF-16 code
// units; any other conversion from or to an array is a type mismatch.
HRESULT ConvertArray(const VARIANT &source, VARTYPE vt, VARIANT *out);

// The default value (DISPID_VALUE, read as a property) of the object a
// VT_DISPATCH holds; DISP_E_TYPEMISMATCH when there is no object or it
// gives no value.
HRESULT FetchDefaultValue(const VARIANT &source, LCID lcid, VARIANT *value);

}  // namespace qx::oleaut
