// VariantChangeType from arbitrary text to a number type or a boolean.
// Input: one byte choosing the target type, then the text as UTF-16 (zeros
// included: a BSTR may hold them). The conversion answers a value, a type
// mismatch or an overflow; an integer it answers writes as text that reads
// back as the same integer (the same text again).
#include <oleauto.h>

#include <cstdlib>
#include <string>

#include "utf16_input.h"

namespace {

constexpr VARTYPE kTargets[] = {VT_I1,  VT_UI1, VT_I2,   VT_UI2, VT_I4, VT_UI4, VT_I8,
                                VT_UI8, VT_INT, VT_UINT, VT_R4,  VT_R8, VT_BOOL};

bool IsInteger(VARTYPE vt) { return vt != VT_R4 && vt != VT_R8 && vt != VT_BOOL; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0) return 0;
  const VARTYPE vt = kTargets[data[0] % (sizeof kTargets / sizeof kTargets[0])];
  const std::u16string text = qx_fuzz::Utf16Input(data + 1, size - 1);
  VARIANT source, number, written, reread, rewritten;
  for (VARIANT *v : {&source, &number, &written, &reread, &rewritten}) VariantInit(v);
  source.vt = VT_BSTR;
  source.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  const HRESULT hr = VariantChangeType(&number, &source, 0, vt);
  if (hr != S_OK && hr != DISP_E_TYPEMISMATCH && hr != DISP_E_OVERFLOW) std::abort();
  if (hr == S_OK) {
    if (number.vt != vt) std::abort();
    if (VariantChangeType(&written, &number, 0, VT_BSTR) != S_OK) std::abort();
    if (IsInteger(vt) && (VariantChangeType(&reread, &written, 0, vt) != S_OK ||
                          VariantChangeType(&rewritten, &reread, 0, VT_BSTR) != S_OK ||
                          std::u16string(written.bstrVal) != std::u16string(rewritten.bstrVal)))
      std::abort();
  }
  VariantClear(&source);
  VariantClear(&number);
  VariantClear(&written);
  VariantClear(&reread);
  VariantClear(&rewritten);
  return 0;
}
