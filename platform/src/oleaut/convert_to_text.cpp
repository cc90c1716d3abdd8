/*
 * Builds the text of a variant's value in a local UTF-16 string, with the formatter picked by
 * source type, then copies it into a new BSTR that passes to the output variant.
 */
#include <string>

#include "oleaut/conversions.h"
#include "oleaut/date_value.h"
#include "oleaut/number_text.h"
#include "qxcom/result.h"

namespace qx::oleaut {
namespace {

std::u16string BooleanText(VARIANT_BOOL value, USHORT flags) {
  if (flags & (VARIANT_ALPHABOOL | VARIANT_LOCALBOOL)) return value ? u"True" : u"False";
  return FormatNumber(LONGLONG{value}, VT_BOOL);
}

}  // namespace

HRESULT ConvertToText(const VARIANT &source, USHORT flags, VARIANT *out) {
  std::u16string text;
  Number n;
  Decimal exact;
  if (source.vt == VT_BOOL) {
    text = BooleanText(source.boolVal, flags);
  } else if (source.vt == VT_DATE) {
    // An out-of-range date is an invalid argument here, where ConvertToDate reports an overflow.
    if (!IsDateInRange(source.date)) return E_INVALIDARG;
    text = FormatDate(source.date, 0);
  } else if (source.vt == VT_CY || source.vt == VT_DECIMAL) {
    QX_RETURN_IF_FAILED(ReadExactValue(source, &exact));
    text = FormatDecimal(exact);
  } else if (source.vt != VT_EMPTY) {
    if (!ReadNumber(source, &n)) return DISP_E_TYPEMISMATCH;
    text = FormatNumber(n, source.vt);
  }
  // VT_EMPTY leaves the text empty, so it gives a zero-length BSTR.
  BSTR value = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  if (!value) return E_OUTOFMEMORY;
  out->bstrVal = value;
  out->vt = VT_BSTR;
  return S_OK;
}

}  // namespace qx::oleaut
