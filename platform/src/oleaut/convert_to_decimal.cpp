#include "oleaut/conversions.h"
#include "oleaut/number_text.h"
#include "qxcom/result.h"

namespace qx::oleaut {
namespace {

// "&H" and "&O" digits are an integer; any other text a decimal number.
HRESULT TextToExactValue(const OLECHAR *text, Decimal *out) {
  ULONGLONG radixValue = 0;
  const HRESULT radix = ParseRadixNumber(text, &radixValue);
  if (radix == S_FALSE) return ParseDecimal(text, out);
  if (SUCCEEDED(radix)) *out = Decimal{false, radixValue, 0};
  return radix;
}

// A VT_I8 takes whole units up to one short of the currency's range at
// either end; a VT_UI8 reaches the range's last whole unit.
constexpr LONGLONG kLargestI8Currency = 922337203685476;

// A real becomes a currency from its exact value, anything else from the
// value ReadExactValue reads.
HRESULT ToCurrency(const VARIANT &source, CY *out) {
  if (source.vt == VT_I8 && (source.llVal > kLargestI8Currency || source.llVal < -kLargestI8Currency)) {
    return DISP_E_OVERFLOW;
  }
  if (source.vt == VT_R4 || source.vt == VT_R8 || source.vt == VT_DATE) {
    Number real;
    ReadNumber(source, &real);
    return CurrencyFromReal(AsDouble(real), out);
  }
  Decimal exact;
  QX_RETURN_IF_FAILED(ReadExactValue(source, &exact));
  return StoreCurrency(exact, out);
}

}  // namespace

HRESULT ReadExactValue(const VARIANT &source, Decimal *out) {
  switch (source.vt) {
    case VT_CY:
      *out = ReadCurrency(source.cyVal);
      return S_OK;
    case VT_DECIMAL:
      return ReadDecimal(source.decVal, out);
    case VT_BSTR:
      return TextToExactValue(source.bstrVal, out);
    default: {
      Number n;
      if (!ReadNumber(source, &n)) return DISP_E_TYPEMISMATCH;
      return DecimalFromNumber(n, source.vt, out);
    }
  }
}

HRESULT ConvertToDecimal(const VARIANT &source, VARTYPE vt, VARIANT *out) {
  if (vt == VT_CY) {
    CY currency;
    QX_RETURN_IF_FAILED(ToCurrency(source, &currency));
    out->cyVal = currency;
    out->vt = VT_CY;
    return S_OK;
  }
  Decimal exact;
  QX_RETURN_IF_FAILED(ReadExactValue(source, &exact));
  DECIMAL decimal = {};
  QX_RETURN_IF_FAILED(StoreDecimal(exact, &decimal));
  out->decVal = decimal;  // over the type tag, so the tag comes after
  out->vt = VT_DECIMAL;
  return S_OK;
}

}  // namespace qx::oleaut
