// CLSIDFromString and IIDFromString on arbitrary UTF-16 text (up to its
// first zero). Each answers only its own codes; both accept exactly the
// braced form, read the same GUID from it, and that GUID written again is
// the text, but for the case of its digits.
#include <oleauto.h>

#include <cstdlib>
#include <cstring>

#include "utf16_input.h"

namespace {

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::u16string text = qx_fuzz::Utf16Input(data, size);
  GUID clsid, iid;
  std::memset(&clsid, 0xAB, sizeof clsid);
  std::memset(&iid, 0xCD, sizeof iid);
  const HRESULT clsidResult = CLSIDFromString(text.c_str(), &clsid);
  const HRESULT iidResult = IIDFromString(text.c_str(), &iid);
  if (clsidResult != S_OK && clsidResult != CO_E_CLASSSTRING) std::abort();
  if (iidResult != S_OK && iidResult != E_INVALIDARG && iidResult != CO_E_IIDSTRING) std::abort();
  if ((clsidResult == S_OK) != (iidResult == S_OK)) std::abort();
  if (clsidResult != S_OK) return 0;
  if (!IsEqualGUID(clsid, iid)) std::abort();
  OLECHAR written[39];
  if (StringFromGUID2(clsid, written, 39) != 39) std::abort();
  for (int i = 0; i < 39; ++i) {
    if (Upper(text.c_str()[i]) != written[i]) std::abort();
  }
  return 0;
}
