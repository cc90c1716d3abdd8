// VariantChangeTypeEx from any bits of a scalar type to another, and the
// functions beside it. Input: a byte choosing the source type, a byte
// choosing the target, then the value's bits (a DECIMAL's sign and scale bytes too, so bad ones come
// in). The conversion answers a value of the target type or one of its
// failures and leaves the destination empty on failure and the source as it
// was; the exact text of an integer, a currency or a decimal reads back as
// the same text; the VarXxxFromYyy functions answer as the conversion does;
// VariantCopy and VariantCopyInd through a reference copy the bits.
#include <oleauto.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace {

constexpr VARTYPE kTypes[] = {VT_I1,   VT_UI1,     VT_I2,    VT_UI2,  VT_I4,    VT_UI4,  VT_I8,
                              VT_UI8,  VT_INT,     VT_UINT,  VT_R4,   VT_R8,    VT_BOOL, VT_CY,
                              VT_DATE, VT_DECIMAL, VT_EMPTY, VT_NULL, VT_ERROR, VT_BSTR};
constexpr std::size_t kTypeCount = sizeof kTypes / sizeof kTypes[0];
constexpr LCID kUsEnglish = 0x409;

void Require(bool condition) {
  if (!condition) std::abort();
}

bool IsExactText(VARTYPE vt) {
  return vt != VT_R4 && vt != VT_R8 && vt != VT_BOOL && vt != VT_DATE && vt != VT_EMPTY && vt != VT_NULL &&
         vt != VT_ERROR && vt != VT_BSTR;
}

// A value of `vt` made of `bits`, which give a DECIMAL all of its 16 bytes
// and any other type the start of its storage.
void MakeValue(VARTYPE vt, const std::uint8_t *bits, VARIANT *v) {
  VariantInit(v);
  if (vt == VT_DECIMAL) {
    std::memcpy(&v->decVal, bits, sizeof v->decVal);
  } else if (vt != VT_BSTR) {
    std::memcpy(&v->llVal, bits, sizeof v->llVal);
  }
  v->vt = vt;
}

// Where a value of the variant's type sits, and how many bytes it takes.
const void *Storage(const VARIANT &v, std::size_t *size) {
  if (v.vt == VT_DECIMAL) {
    *size = sizeof(DECIMAL);
    return &v.decVal;
  }
  *size = v.vt == VT_I1 || v.vt == VT_UI1                                                        ? 1
          : v.vt == VT_I2 || v.vt == VT_UI2 || v.vt == VT_BOOL                                   ? 2
          : v.vt == VT_I8 || v.vt == VT_UI8 || v.vt == VT_R8 || v.vt == VT_CY || v.vt == VT_DATE ? 8
          : v.vt == VT_EMPTY || v.vt == VT_NULL                                                  ? 0
                                                                                                 : 4;
  return &v.llVal;
}

bool SameValue(const VARIANT &a, const VARIANT &b) {
  if (a.vt != b.vt) return false;
  if (a.vt == VT_BSTR) return std::u16string(a.bstrVal) == std::u16string(b.bstrVal);
  std::size_t size = 0;
  const void *left = Storage(a, &size);
  return std::memcmp(left, Storage(b, &size), size) == 0;
}

HRESULT Change(const VARIANT &source, VARTYPE vt, VARIANT *out) {
  const HRESULT hr = VariantChangeTypeEx(out, &source, kUsEnglish, 0, vt);
  Require(hr == S_OK || hr == DISP_E_TYPEMISMATCH || hr == DISP_E_OVERFLOW || hr == E_INVALIDARG);
  Require(hr == S_OK ? out->vt == vt : out->vt == VT_EMPTY);
  return hr;
}

// The text of an exact value converts back to the same value's text.
void CheckTextReadsBack(const VARIANT &source, const VARIANT &text) {
  VARIANT reread, rewritten;
  VariantInit(&reread);
  VariantInit(&rewritten);
  Require(Change(text, source.vt, &reread) == S_OK);
  Require(Change(reread, VT_BSTR, &rewritten) == S_OK);
  Require(SameValue(text, rewritten));
  VariantClear(&reread);
  VariantClear(&rewritten);
}

// A function of one pair answers the conversion's result and value.
template <typename Out>
void CheckFunction(const VARIANT &source, VARTYPE vt, HRESULT (*call)(const VARIANT &, Out *)) {
  VARIANT expected;
  VariantInit(&expected);
  const HRESULT hr = Change(source, vt, &expected);
  Out value{};
  Require(call(source, &value) == hr);
  if (hr == S_OK) {
    VARIANT got;
    VariantInit(&got);
    if constexpr (std::is_same_v<Out, DECIMAL>) {
      got.decVal = value;
    } else if constexpr (std::is_same_v<Out, BSTR>) {
      got.bstrVal = value;
    } else {
      std::memcpy(&got.llVal, &value, sizeof value);
    }
    got.vt = vt;
    Require(SameValue(expected, got));
    VariantClear(&got);
  }
  VariantClear(&expected);
}

void CheckFunctions(const VARIANT &source) {
  switch (source.vt) {
    case VT_CY:
      CheckFunction<DOUBLE>(source, VT_R8,
                            [](const VARIANT &v, DOUBLE *o) { return VarR8FromCy(v.cyVal, o); });
      CheckFunction<BSTR>(source, VT_BSTR,
                          [](const VARIANT &v, BSTR *o) { return VarBstrFromCy(v.cyVal, kUsEnglish, 0, o); });
      CheckFunction<DATE>(source, VT_DATE,
                          [](const VARIANT &v, DATE *o) { return VarDateFromCy(v.cyVal, o); });
      break;
    case VT_DATE:
      CheckFunction<DOUBLE>(source, VT_R8,
                            [](const VARIANT &v, DOUBLE *o) { return VarR8FromDate(v.date, o); });
      CheckFunction<BSTR>(source, VT_BSTR, [](const VARIANT &v, BSTR *o) {
        return VarBstrFromDate(v.date, kUsEnglish, 0, o);
      });
      CheckFunction<CY>(source, VT_CY, [](const VARIANT &v, CY *o) { return VarCyFromDate(v.date, o); });
      break;
    case VT_DECIMAL:
      CheckFunction<DOUBLE>(source, VT_R8,
                            [](const VARIANT &v, DOUBLE *o) { return VarR8FromDec(&v.decVal, o); });
      CheckFunction<BSTR>(source, VT_BSTR, [](const VARIANT &v, BSTR *o) {
        return VarBstrFromDec(&v.decVal, kUsEnglish, 0, o);
      });
      CheckFunction<LONG64>(source, VT_I8,
                            [](const VARIANT &v, LONG64 *o) { return VarI8FromDec(&v.decVal, o); });
      break;
    case VT_R8:
      CheckFunction<CY>(source, VT_CY, [](const VARIANT &v, CY *o) { return VarCyFromR8(v.dblVal, o); });
      CheckFunction<DATE>(source, VT_DATE,
                          [](const VARIANT &v, DATE *o) { return VarDateFromR8(v.dblVal, o); });
      CheckFunction<DECIMAL>(source, VT_DECIMAL,
                             [](const VARIANT &v, DECIMAL *o) { return VarDecFromR8(v.dblVal, o); });
      break;
    case VT_I8:
      CheckFunction<CY>(source, VT_CY, [](const VARIANT &v, CY *o) { return VarCyFromI8(v.llVal, o); });
      break;
    default:
      break;
  }
}

// The date alone or the time alone: each answers as the whole text does,
// the date alone reads back as a whole day and the time alone as a time
// of day 0.
void CheckDateParts(const VARIANT &source) {
  BSTR whole = nullptr;
  const HRESULT hr = VarBstrFromDate(source.date, kUsEnglish, 0, &whole);
  for (const ULONG part : {ULONG(VAR_DATEVALUEONLY), ULONG(VAR_TIMEVALUEONLY)}) {
    BSTR text = nullptr;
    Require(VarBstrFromDate(source.date, kUsEnglish, part, &text) == hr);
    if (hr != S_OK) continue;
    DATE reread = 0;
    Require(VarDateFromStr(text, kUsEnglish, 0, &reread) == S_OK);
    Require(part == VAR_DATEVALUEONLY ? reread == std::trunc(reread) : reread >= 0 && reread < 1);
    SysFreeString(text);
  }
  SysFreeString(whole);
}

void CheckCopies(const VARIANT &source) {
  VARIANT copy, indirect, reference;
  VariantInit(&copy);
  VariantInit(&indirect);
  Require(VariantCopy(&copy, &source) == S_OK && SameValue(copy, source));
  if (source.vt != VT_EMPTY && source.vt != VT_NULL && source.vt != VT_BSTR) {
    reference.vt = VT_BYREF | source.vt;
    std::size_t size = 0;
    reference.byref = const_cast<void *>(Storage(source, &size));
    Require(VariantCopyInd(&indirect, &reference) == S_OK && SameValue(indirect, source));
  }
  VariantClear(&copy);
  VariantClear(&indirect);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 2) return 0;
  const VARTYPE from = kTypes[data[0] % kTypeCount];
  const VARTYPE to = kTypes[data[1] % kTypeCount];
  std::uint8_t bits[sizeof(DECIMAL)] = {};
  std::memcpy(bits, data + 2, std::min(size - 2, sizeof bits));
  VARIANT source, kept, result;
  MakeValue(from, bits, &source);
  VariantInit(&kept);
  if (from == VT_BSTR) {
    source.bstrVal =
        SysAllocStringByteLen(reinterpret_cast<const char *>(data + 2), static_cast<UINT>(size - 2));
    Require(source.bstrVal != nullptr);
  }
  Require(VariantCopy(&kept, &source) == S_OK);
  VariantInit(&result);
  const HRESULT hr = Change(source, to, &result);
  Require(SameValue(source, kept));
  if (hr == S_OK && to == VT_BSTR && IsExactText(from)) CheckTextReadsBack(source, result);
  CheckFunctions(source);
  if (from == VT_DATE) CheckDateParts(source);
  CheckCopies(source);
  VariantClear(&result);
  VariantClear(&kept);
  VariantClear(&source);
  return 0;
}
