// The conversions VariantChangeTypeEx routes to. Each converts a direct
// value (never a reference) to one target type, writes a complete new value
// to `out` on success and leaves `out` untouched on failure.
#pragma once
#include <oleauto.h>

namespace qx::oleaut {

// To an integer type, VT_R4, VT_R8 or VT_BOOL, from a number, a boolean,
// VT_EMPTY or text.
HRESULT ConvertToNumber(const VARIANT &source, VARTYPE vt, VARIANT *out);

// To VT_BSTR, from a number, a boolean or VT_EMPTY.
HRESULT ConvertToText(const VARIANT &source, USHORT flags, VARIANT *out);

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
