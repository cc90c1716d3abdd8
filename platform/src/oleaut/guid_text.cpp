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

void SetField(GUID *g, int field, ULONG value) {
  switch (field) {
    case 0:
      g->Data1 = value;
      break;
    case 1:
      g->Data2 = static_cast<WORD>(value);
      break;
    case 2:
      g->Data3 = static_cast<WORD>(value);
      break;
    default:
      g->Data4[field - 3] = static_cast<BYTE>(value);
      break;
  }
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

// True for exactly the braced form, nothing before or after it.
bool Parse(LPCOLESTR text, GUID *out) {
  if (Length(text) != kGuidChars || text[0] != u'{' || text[kGuidChars - 1] != u'}') return false;
  for (int dash : kDashes) {
    if (text[dash] != u'-') return false;
  }
  GUID g = {};
  for (int field = 0; field < 11; ++field) {
    ULONG value = 0;
    for (int i = 0; i < kFields[field].digits; ++i) {
      const int digit = HexValue(text[kFields[field].offset + i]);
      if (digit < 0) return false;
      value = value << 4 | static_cast<ULONG>(digit);
    }
    SetField(&g, field, value);
  }
  *out = g;
  return true;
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
// registered here.
HRESULT CLSIDFromString(LPCOLESTR lpsz, LPCLSID pclsid) {
  if (!pclsid) return E_INVALIDARG;
  if (!lpsz || !*lpsz) {  // verify under Wine: the empty text
    *pclsid = GUID_NULL;
    return S_OK;
  }
  return Parse(lpsz, pclsid) ? S_OK : CO_E_CLASSSTRING;
}

// Windows tells text of the wrong length (E_INVALIDARG) from malformed text
// of the right length (CO_E_IIDSTRING).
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
