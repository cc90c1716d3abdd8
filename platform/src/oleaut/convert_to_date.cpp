/*
 * Turns a variant's value into a count of days by a route chosen from its source type, then holds
 * every route to the same date range before writing.
 */
#include "oleaut/conversions.h"
#include "oleaut/date_value.h"
#include "qxcom/result.h"

namespace qx::oleaut {

HRESULT ConvertToDate(const VARIANT &source, VARIANT *out) {
  DATE value = 0;
  Number n;
  if (source.vt == VT_BSTR) {
    QX_RETURN_IF_FAILED(ParseDate(source.bstrVal, &value));
  } else if (source.vt == VT_CY || source.vt == VT_DECIMAL) {
    Decimal exact;
    QX_RETURN_IF_FAILED(ReadExactValue(source, &exact));
    value = DecimalAsDouble(exact);
  } else if (ReadNumber(source, &n)) {
    value = AsDouble(n);
  } else {
    return DISP_E_TYPEMISMATCH;
  }
  // A NaN fails both comparisons in IsDateInRange, so it overflows too.
  if (!IsDateInRange(value)) return DISP_E_OVERFLOW;
  out->date = value;
  out->vt = VT_DATE;
  return S_OK;
}

}  // namespace qx::oleaut
