// GUIDs as text: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case when
// written, either case when read.
#include <oleauto.h>

namespace {

constexpr int kGuidChars = 38;  // without the terminating zero
constexpr char kDigits[] = "0123456789ABCDEF";

// The hex digit pairs of each byte in text order, as offsets after the brace.
struct Layout {
  int offset;  // of the first digit
  int digits;
};
constexpr Layout kFields[] = {{1, 8},  {10, 4}, {15, 4}, {20, 2}, {22, 2}, {25, 2},
                              {27, 2}, {29, 2}, {31, 2}, {33, 2}, {35, 2}};
constexpr int kDashes[] = {9, 14, 19, 24};

ULONG FieldValue(const GUID &g, int field) {
  switch (field) {
    case 0:
      return g.Data1;
    case 1:
      return g.Data2;
    case 2:
      return g.Data3;
    default:
      return g.Data4[field - 3];
  }
}

void SetNumber(GUID *g, int field, ULONG value) {
  if (field == 0) g->Data1 = value;
  if (field == 1) g->Data2 = static_cast<WORD>(value);
  if (field == 2) g->Data3 = static_cast<WORD>(value);
}

int HexValue(OLECHAR c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

int Length(LPCOLESTR text) {
  int n = 0;
  while (text[n] && n <= kGuidChars) ++n;
  return n;
}

bool IsDash(int offset) {
  for (int dash : kDashes) {
    if (dash == offset) return true;
  }
  return false;
}

// Reads the braced form into *out as Windows does, field by field, so that
// malformed text leaves what came before its fault written: the numbers
// Data1 to Data3 digit by digit from zero, the bytes of Data4 each once
// both its digits are read. Reading stops at the first fault, so it never
// passes the text's terminator.
bool Parse(LPCOLESTR text, GUID *out) {
  if (text[0] != u'{') return false;
  for (int field = 0; field < 11; ++field) {
    const Layout &layout = kFields[field];
    if (IsDash(layout.offset - 1) && text[layout.offset - 1] != u'-') return false;
    if (field < 3) {
      ULONG value = 0;
      SetNumber(out, field, value);
      for (int i = 0; i < layout.digits; ++i) {
        const int digit = HexValue(text[layout.offset + i]);
        if (digit < 0) return false;
        value = value << 4 | static_cast<ULONG>(digit);
        SetNumber(out, field, value);
      }
    } else {
      const int high = HexValue(text[layout.offset]);
      if (high < 0) return false;
      const int low = HexValue(text[layout.offset + 1]);
      if (low < 0) return false;
      out->Data4[field - 3] = static_cast<BYTE>(high << 4 | low);
    }
  }
  return text[kGuidChars - 1] == u'}' && text[kGuidChars] == 0;
}

}  // namespace

extern "C" {

int StringFromGUID2(REFGUID rguid, LPOLESTR lpsz, int cchMax) {
  if (!lpsz || cchMax < kGuidChars + 1) return 0;
  OLECHAR text[kGuidChars + 1] = {u'{'};
  text[kGuidChars - 1] = u'}';
  for (int dash : kDashes) text[dash] = u'-';
  for (int field = 0; field < 11; ++field) {
    const ULONG value = FieldValue(rguid, field);
    const int digits = kFields[field].digits;
    for (int i = 0; i < digits; ++i) {
      text[kFields[field].offset + i] =
          static_cast<OLECHAR>(kDigits[(value >> (4 * (digits - 1 - i))) & 0xF]);
    }
  }
  for (int i = 0; i <= kGuidChars; ++i) lpsz[i] = text[i];
  return kGuidChars + 1;
}

// Text that is no braced GUID would name a program identifier, and none is
// registered here: the answer is the null GUID with CO_E_CLASSSTRING.
HRESULT CLSIDFromString(LPCOLESTR lpsz, LPCLSID pclsid) {
  if (!pclsid) return E_INVALIDARG;
  if (!lpsz) {
    *pclsid = GUID_NULL;
    return S_OK;
  }
  if (lpsz[0] != u'{') *pclsid = GUID_NULL;
  return Parse(lpsz, pclsid) ? S_OK : CO_E_CLASSSTRING;
}

// Windows tells text of the wrong length (E_INVALIDARG, the GUID untouched)
// from malformed text of the right length (CO_E_IIDSTRING).
HRESULT IIDFromString(LPCOLESTR lpsz, LPIID lpiid) {
  if (!lpiid) return E_INVALIDARG;
  if (!lpsz) {
    *lpiid = GUID_NULL;
    return S_OK;
  }
  if (Length(lpsz) != kGuidChars) return E_INVALIDARG;
  return Parse(lpsz, lpiid) ? S_OK : CO_E_IIDSTRING;
}

}  // extern "C"
