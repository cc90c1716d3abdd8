// The VarXxxFromYyy functions between currencies, dates or decimals and the
// other scalar types: each puts its value in a variant and converts that as
// VariantChangeTypeEx does, so both always answer alike.
#include <oleauto.h>

#include "com/api_boundary.h"
#include "oleaut/date_value.h"
#include "qxcom/result.h"
#include "qxcom/variant.h"

namespace {

// Where a variant of each type holds its value.
template <VARTYPE vt>
auto &Slot(VARIANT &v) {
  // Only the branch for vt is compiled, so the return type follows from that one field and the
  // caller gets a reference into v. A type without a branch has nothing to deduce from and does
  // not compile.
  if constexpr (vt == VT_I1) return v.cVal;
  if constexpr (vt == VT_I2) return v.iVal;
  if constexpr (vt == VT_I4) return v.lVal;
  if constexpr (vt == VT_I8) return v.llVal;
  if constexpr (vt == VT_UI1) return v.bVal;
  if constexpr (vt == VT_UI2) return v.uiVal;
  if constexpr (vt == VT_UI4) return v.ulVal;
  if constexpr (vt == VT_UI8) return v.ullVal;
  if constexpr (vt == VT_R4) return v.fltVal;
  if constexpr (vt == VT_R8) return v.dblVal;
  if constexpr (vt == VT_BOOL) return v.boolVal;
  if constexpr (vt == VT_CY) return v.cyVal;
  if constexpr (vt == VT_DATE) return v.date;
  if constexpr (vt == VT_DECIMAL) return v.decVal;
  if constexpr (vt == VT_BSTR) return v.bstrVal;
}

// Overwrites the variant without clearing it, so v must own nothing yet. A decimal comes in as a
// pointer that must not be null, which Change tests beforehand.
template <VARTYPE from, typename In>
void Put(In in, VARIANT *v) {
  if constexpr (from == VT_DECIMAL) {
    Slot<from>(*v) = *in;  // over the type tag, so the tag comes after
  } else {
    Slot<from>(*v) = in;
  }
  v->vt = from;
}

// `source` converted to `to`, moved into *out.
template <VARTYPE to, typename Out>
HRESULT ChangeInto(const VARIANT &source, LCID lcid, Out *out) {
  // Refused before the conversion, so no result such as a BSTR is made that nobody could receive.
  if (!out) return E_INVALIDARG;
  qx::com::Variant result;
  QX_RETURN_IF_FAILED(VariantChangeTypeEx(&result, &source, lcid, 0, to));
  // Detaching ends the wrapper's hold on the value, so a BSTR handed out outlives this function
  // and belongs to the caller.
  VARIANT value = result.Detach();
  *out = Slot<to>(value);
  return S_OK;
}

template <VARTYPE from, VARTYPE to, typename In, typename Out>
HRESULT Change(In in, Out *out, LCID lcid = LOCALE_USER_DEFAULT) {
  return qx::platform::HResultBoundary([&]() -> HRESULT {
    // A decimal is the one source passed by pointer and so the one that can be null.
    if constexpr (from == VT_DECIMAL) {
      if (!in) return E_INVALIDARG;
    }
    // A plain VARIANT is enough, as the source types used with Change own no memory that would
    // need clearing.
    VARIANT source;
    Put<from>(in, &source);
    return ChangeInto<to>(source, lcid, out);
  });
}

// Unlike Change, this keeps the source in a Variant, because the BSTR copied from the text needs
// an owner while it is converted.
template <VARTYPE to, typename Out>
HRESULT ChangeText(LPCOLESTR text, LCID lcid, Out *out) {
  return qx::platform::HResultBoundary([&]() -> HRESULT {
    qx::com::Variant source;
    // A null text is converted as an empty one.
    source.bstrVal = SysAllocString(text ? text : OLESTR(""));
    if (!source.bstrVal) return E_OUTOFMEMORY;
    // The tag is set only once the string exists, so a failed allocation is not tagged as text.
    source.vt = VT_BSTR;
    return ChangeInto<to>(source, lcid, out);
  });
}

// QX_VAR_FROM builds these names by pasting k before its first two arguments, so a type named in
// the table needs an entry here.
constexpr VARTYPE kCy = VT_CY, kDate = VT_DATE, kDec = VT_DECIMAL, kI1 = VT_I1, kI2 = VT_I2, kI4 = VT_I4,
                  kI8 = VT_I8, kUI1 = VT_UI1, kUI2 = VT_UI2, kUI4 = VT_UI4, kUI8 = VT_UI8, kR4 = VT_R4,
                  kR8 = VT_R8, kBool = VT_BOOL;

}  // namespace

// One table line defines one function: (Cy, I1, CHAR, CY) gives VarCyFromI1(CHAR in, CY *out),
// which calls Change<kI1, kCy>. The target leads in the name but comes second in the template
// arguments. No locale is passed, so Change uses LOCALE_USER_DEFAULT.
#define QX_VAR_FROM(To, Source, InType, OutType)                      \
  extern "C" HRESULT Var##To##From##Source(InType in, OutType *out) { \
    return Change<k##Source, k##To>(in, out);                         \
  }

// Ties go to the even neighbour when a currency becomes an integer: VarI4FromCy turns 2.5, held as
// 25000, into 2, and 3.5 into 4.
QX_VAR_FROM(Cy, I1, CHAR, CY)
QX_VAR_FROM(Cy, I2, SHORT, CY)
QX_VAR_FROM(Cy, I4, LONG, CY)
QX_VAR_FROM(Cy, I8, LONG64, CY)
QX_VAR_FROM(Cy, UI1, BYTE, CY)
QX_VAR_FROM(Cy, UI2, USHORT, CY)
QX_VAR_FROM(Cy, UI4, ULONG, CY)
QX_VAR_FROM(Cy, UI8, ULONG64, CY)
QX_VAR_FROM(Cy, R4, FLOAT, CY)
QX_VAR_FROM(Cy, R8, DOUBLE, CY)
QX_VAR_FROM(Cy, Bool, VARIANT_BOOL, CY)
QX_VAR_FROM(Cy, Date, DATE, CY)
QX_VAR_FROM(Cy, Dec, const DECIMAL *, CY)
QX_VAR_FROM(I1, Cy, CY, CHAR)
QX_VAR_FROM(I2, Cy, CY, SHORT)
QX_VAR_FROM(I4, Cy, CY, LONG)
QX_VAR_FROM(I8, Cy, CY, LONG64)
QX_VAR_FROM(UI1, Cy, CY, BYTE)
QX_VAR_FROM(UI2, Cy, CY, USHORT)
QX_VAR_FROM(UI4, Cy, CY, ULONG)
QX_VAR_FROM(UI8, Cy, CY, ULONG64)
QX_VAR_FROM(R4, Cy, CY, FLOAT)
QX_VAR_FROM(R8, Cy, CY, DOUBLE)
QX_VAR_FROM(Bool, Cy, CY, VARIANT_BOOL)
QX_VAR_FROM(Date, I1, CHAR, DATE)
QX_VAR_FROM(Date, I2, SHORT, DATE)
QX_VAR_FROM(Date, I4, LONG, DATE)
QX_VAR_FROM(Date, I8, LONG64, DATE)
QX_VAR_FROM(Date, UI1, BYTE, DATE)
QX_VAR_FROM(Date, UI2, USHORT, DATE)
QX_VAR_FROM(Date, UI4, ULONG, DATE)
QX_VAR_FROM(Date, UI8, ULONG64, DATE)
QX_VAR_FROM(Date, R4, FLOAT, DATE)
QX_VAR_FROM(Date, R8, DOUBLE, DATE)
QX_VAR_FROM(Date, Bool, VARIANT_BOOL, DATE)
QX_VAR_FROM(Date, Cy, CY, DATE)
QX_VAR_FROM(Date, Dec, const DECIMAL *, DATE)
QX_VAR_FROM(I1, Date, DATE, CHAR)
QX_VAR_FROM(I2, Date, DATE, SHORT)
QX_VAR_FROM(I4, Date, DATE, LONG)
QX_VAR_FROM(I8, Date, DATE, LONG64)
QX_VAR_FROM(UI1, Date, DATE, BYTE)
QX_VAR_FROM(UI2, Date, DATE, USHORT)
QX_VAR_FROM(UI4, Date, DATE, ULONG)
QX_VAR_FROM(UI8, Date, DATE, ULONG64)
QX_VAR_FROM(R4, Date, DATE, FLOAT)
QX_VAR_FROM(R8, Date, DATE, DOUBLE)
QX_VAR_FROM(Bool, Date, DATE, VARIANT_BOOL)
QX_VAR_FROM(Dec, I1, CHAR, DECIMAL)
QX_VAR_FROM(Dec, I2, SHORT, DECIMAL)
QX_VAR_FROM(Dec, I4, LONG, DECIMAL)
QX_VAR_FROM(Dec, I8, LONG64, DECIMAL)
QX_VAR_FROM(Dec, UI1, BYTE, DECIMAL)
QX_VAR_FROM(Dec, UI2, USHORT, DECIMAL)
QX_VAR_FROM(Dec, UI4, ULONG, DECIMAL)
QX_VAR_FROM(Dec, UI8, ULONG64, DECIMAL)
QX_VAR_FROM(Dec, R4, FLOAT, DECIMAL)
QX_VAR_FROM(Dec, R8, DOUBLE, DECIMAL)
QX_VAR_FROM(Dec, Bool, VARIANT_BOOL, DECIMAL)
QX_VAR_FROM(Dec, Cy, CY, DECIMAL)
QX_VAR_FROM(Dec, Date, DATE, DECIMAL)
QX_VAR_FROM(I1, Dec, const DECIMAL *, CHAR)
QX_VAR_FROM(I2, Dec, const DECIMAL *, SHORT)
QX_VAR_FROM(I4, Dec, const DECIMAL *, LONG)
QX_VAR_FROM(I8, Dec, const DECIMAL *, LONG64)
QX_VAR_FROM(UI1, Dec, const DECIMAL *, BYTE)
QX_VAR_FROM(UI2, Dec, const DECIMAL *, USHORT)
QX_VAR_FROM(UI4, Dec, const DECIMAL *, ULONG)
QX_VAR_FROM(UI8, Dec, const DECIMAL *, ULONG64)
QX_VAR_FROM(R4, Dec, const DECIMAL *, FLOAT)
QX_VAR_FROM(R8, Dec, const DECIMAL *, DOUBLE)
QX_VAR_FROM(Bool, Dec, const DECIMAL *, VARIANT_BOOL)

#undef QX_VAR_FROM

extern "C" {

// The unnamed flags argument is ignored, here and in the other functions that leave it unnamed.
HRESULT VarCyFromStr(LPCOLESTR strIn, LCID lcid, ULONG, CY *out) {
  return ChangeText<VT_CY>(strIn, lcid, out);
}
// ParseDate reads the month first, so "1/2/1970" is 2 January, day 25570.
HRESULT VarDateFromStr(LPCOLESTR strIn, LCID lcid, ULONG, DATE *out) {
  return ChangeText<VT_DATE>(strIn, lcid, out);
}
HRESULT VarDecFromStr(LPCOLESTR strIn, LCID lcid, ULONG, DECIMAL *out) {
  return ChangeText<VT_DECIMAL>(strIn, lcid, out);
}

// FormatDecimal drops trailing zeros, so a currency held as 125000 gives "12.5".
HRESULT VarBstrFromCy(CY in, LCID lcid, ULONG, BSTR *pbstrOut) {
  return Change<kCy, VT_BSTR>(in, pbstrOut, lcid);
}
// The flags may keep only the date or only the time, which no flag of
// VariantChangeTypeEx asks for.
HRESULT VarBstrFromDate(DATE in, LCID, ULONG dwFlags, BSTR *pbstrOut) {
  // This path bypasses ConvertToText, so it repeats that function's range test, which FormatDate
  // does not make.
  if (!pbstrOut || !qx::oleaut::IsDateInRange(in)) return E_INVALIDARG;
  // For 25569.25, no flag gives "1/1/1970 6:00:00 AM" and VAR_DATEVALUEONLY gives "1/1/1970".
  const std::u16string text = qx::oleaut::FormatDate(in, dwFlags);
  *pbstrOut = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  // When the allocation fails, the caller's pointer has already been set to null.
  return *pbstrOut ? S_OK : E_OUTOFMEMORY;
}
// Change refuses a null decimal before it looks at the output pointer.
HRESULT VarBstrFromDec(const DECIMAL *in, LCID lcid, ULONG, BSTR *pbstrOut) {
  return Change<kDec, VT_BSTR>(in, pbstrOut, lcid);
}

}  // extern "C"
