// Values for conversion tables: one line builds a VARIANT, and Describe
// prints one exactly ("VT_I4 300", "VT_BSTR \"1.5\"", "VT_R8 0.1"), so two
// values compare by their descriptions and a failure shows both.
#pragma once
#include <windows.h>
#include <oleauto.h>

#include <string>

#include "ole_text.h"

struct Value {
  VARTYPE vt = VT_EMPTY;
  LONGLONG integer = 0;   // signed integers, VT_BOOL and VT_ERROR
  ULONGLONG natural = 0;  // unsigned integers
  double real = 0;
  const OLECHAR *text = nullptr;
  unsigned scale = 0;  // VT_DECIMAL: the value is ±natural / 10^scale
  bool negative = false;
};

// The largest unsigned 64-bit value, and US English, the locale of the texts.
inline constexpr ULONGLONG kUI8Max = UINT64_MAX;
inline constexpr LCID kUsEnglish = 0x409;

inline Value Empty() { return {VT_EMPTY}; }
inline Value Null() { return {VT_NULL}; }
inline Value Signed(VARTYPE vt, LONGLONG v) { return {vt, v}; }
inline Value Unsigned(VARTYPE vt, ULONGLONG v) { return {vt, 0, v}; }
inline Value I1(LONGLONG v) { return Signed(VT_I1, v); }
inline Value I2(LONGLONG v) { return Signed(VT_I2, v); }
inline Value I4(LONGLONG v) { return Signed(VT_I4, v); }
inline Value I8(LONGLONG v) { return Signed(VT_I8, v); }
inline Value Int(LONGLONG v) { return Signed(VT_INT, v); }
inline Value UI1(ULONGLONG v) { return Unsigned(VT_UI1, v); }
inline Value UI2(ULONGLONG v) { return Unsigned(VT_UI2, v); }
inline Value UI4(ULONGLONG v) { return Unsigned(VT_UI4, v); }
inline Value UI8(ULONGLONG v) { return Unsigned(VT_UI8, v); }
inline Value UInt(ULONGLONG v) { return Unsigned(VT_UINT, v); }
inline Value R4(double v) { return {VT_R4, 0, 0, v}; }
inline Value R8(double v) { return {VT_R8, 0, 0, v}; }
inline Value Bool(bool v) { return Signed(VT_BOOL, v ? VARIANT_TRUE : VARIANT_FALSE); }
inline Value Error(SCODE v) { return Signed(VT_ERROR, v); }
inline Value Str(const OLECHAR *v) { return {VT_BSTR, 0, 0, 0, v}; }
inline Value Cy(LONGLONG tenThousandths) { return Signed(VT_CY, tenThousandths); }
inline Value Date(double v) { return {VT_DATE, 0, 0, v}; }
inline Value Dec(LONGLONG mantissa, unsigned scale = 0) {
  const bool negative = mantissa < 0;
  return {VT_DECIMAL, 0,       static_cast<ULONGLONG>(negative ? -mantissa : mantissa), 0, nullptr,
          scale,      negative};
}
// A decimal of 96 bits: `high` above the low 64 bits `low`.
inline Value WideDec(ULONG high, ULONGLONG low, unsigned scale = 0) {
  return {VT_DECIMAL, high, low, 0, nullptr, scale, false};
}

// A VARIANT that clears itself.
class OwnedVariant {
 public:
  OwnedVariant() { VariantInit(&v_); }
  explicit OwnedVariant(const Value &value);
  ~OwnedVariant() { VariantClear(&v_); }
  OwnedVariant(const OwnedVariant &) = delete;
  OwnedVariant &operator=(const OwnedVariant &) = delete;

  VARIANT *get() { return &v_; }
  const VARIANT &operator*() const { return v_; }
  VARIANT *operator->() { return &v_; }

 private:
  VARIANT v_;
};

std::string Describe(const VARIANT &v);
std::string Describe(const Value &value);
std::string TypeName(VARTYPE vt);
