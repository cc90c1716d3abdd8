// VariantChangeType from arbitrary text to a number type, a currency, a
// decimal, a date or a boolean. Input: one byte whose low four bits choose
// the target type, then the text as UTF-16 (zeros included: a BSTR may
// hold them), taken byte for byte, an odd last one too. The high four bits
// of the first byte reallocate the string from a part of itself first (a
// tail of it, longer than the tail when the top bit is set); a copy of it
// is reallocated with no source, shorter (it keeps its start) and longer. The
// conversion answers a value, a type mismatch or an overflow; an exact
// value it answers (an integer, a currency, a decimal, a date to the
// second) writes as text that reads back as the same value (the same text
// again).
#include <oleauto.h>

#include <cstdlib>
#include <cstdint>
#include <string>

namespace {

constexpr VARTYPE kTargets[] = {VT_I1,  VT_UI1,  VT_I2, VT_UI2, VT_I4,   VT_UI4, VT_I8,      VT_UI8,
                                VT_INT, VT_UINT, VT_R4, VT_R8,  VT_BOOL, VT_CY,  VT_DECIMAL, VT_DATE};

bool IsExact(VARTYPE vt) { return vt != VT_R4 && vt != VT_R8 && vt != VT_BOOL; }

// The string of the input bytes, then reallocated from its own tail, which
// starts `skipped` characters in and is read in full or `longer` beyond.
BSTR SourceText(const std::uint8_t *bytes, std::size_t size, unsigned choice) {
  BSTR text = SysAllocStringByteLen(reinterpret_cast<const char *>(bytes), static_cast<UINT>(size));
  if (!text) std::abort();
  const UINT length = SysStringLen(text);
  if (size % 2 && text[length + 1] != 0) std::abort();  // the whole character after an odd byte is zero
  const UINT skipped = (choice & 7) % (length + 1);
  const UINT newLength = length - skipped + ((choice & 8) ? 3 : 0);
  if (!SysReAllocStringLen(&text, text + skipped, newLength) || SysStringLen(text) != newLength ||
      text[newLength] != 0)
    std::abort();
  return text;
}

// Reallocated with no source, a string keeps its first characters when it
// shrinks and takes the new length either way.
void CheckReallocationWithoutSource(BSTR text) {
  const UINT length = SysStringLen(text);
  BSTR copy = SysAllocStringLen(text, length);
  if (!copy) std::abort();
  const UINT shorter = length / 2;
  if (!SysReAllocStringLen(&copy, nullptr, shorter) || SysStringLen(copy) != shorter || copy[shorter] != 0 ||
      std::u16string(copy, shorter) != std::u16string(text, shorter))
    std::abort();
  const UINT longer = length + 5;
  if (!SysReAllocStringLen(&copy, nullptr, longer) || SysStringLen(copy) != longer || copy[longer] != 0)
    std::abort();
  SysFreeString(copy);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0) return 0;
  const VARTYPE vt = kTargets[data[0] % (sizeof kTargets / sizeof kTargets[0])];
  VARIANT source, number, written, reread, rewritten;
  for (VARIANT *v : {&source, &number, &written, &reread, &rewritten}) VariantInit(v);
  source.vt = VT_BSTR;
  source.bstrVal = SourceText(data + 1, size - 1, data[0] >> 4);
  CheckReallocationWithoutSource(source.bstrVal);
  const HRESULT hr = VariantChangeType(&number, &source, 0, vt);
  if (hr != S_OK && hr != DISP_E_TYPEMISMATCH && hr != DISP_E_OVERFLOW) std::abort();
  if (hr == S_OK) {
    if (number.vt != vt) std::abort();
    if (VariantChangeType(&written, &number, 0, VT_BSTR) != S_OK) std::abort();
    if (IsExact(vt) && (VariantChangeType(&reread, &written, 0, vt) != S_OK ||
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
