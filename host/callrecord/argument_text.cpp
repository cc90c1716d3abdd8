/*
 * Turns each kind of call argument into text for the call record. ArgumentsText picks an overload
 * for each argument and joins the results with commas. The VARIANT overload looks at the type tag
 * and hands strings, booleans and objects to the other overloads, so a value reads the same
 * whether it came bare or wrapped.
 */
#include "host/callrecord/argument_text.h"

#include <cstdio>

#include "host/text/guid_text.h"
#include "qxcom/utf8.h"

namespace qx::host {
namespace {

// Seventeen significant digits identify a double exactly, at the price of 0.1 reading
// 0.10000000000000001.
std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace

std::string ArgumentText(const GUID &id) { return GuidText(id); }
std::string ArgumentText(LONG value) { return std::to_string(value); }
std::string ArgumentText(bool value) { return value ? "true" : "false"; }
// The address is left out, since it would differ from run to run and spoil comparisons of records.
std::string ArgumentText(const IUnknown *object) { return object ? "object" : "null"; }

// Uses the handle's value alone, so a destroyed window can still be recorded; a null handle gives
// "window 0x0".
std::string ArgumentText(HWND window) {
  char text[32];
  std::snprintf(text, sizeof text, "window 0x%llX",
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
  return text;
}

std::string ArgumentText(const SecretArgument &) { return kSecretArgumentText; }

std::string ArgumentText(const OLECHAR *text) {
  // Appended in place: GCC 12 finds a false overlap (-Wrestrict) in a chain
  // of operator+ over a literal at -O3.
  std::string quoted(1, '"');
  // A null text gives two bare quotes, the same as an empty one. Quotes inside the text are not
  // escaped.
  if (text) quoted += qx::com::ToUtf8(qx::com::WStringView(text));
  quoted += '"';
  return quoted;
}

std::string ArgumentText(const VARIANT &value) {
  // Only a reference to another VARIANT is followed. Other references reach the default case:
  // VT_BYREF with VT_I4 is 0x4000 + 3 and reads "vt 16387".
  if (value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal) return ArgumentText(*value.pvarVal);
  switch (value.vt) {
    case VT_EMPTY:
      return "empty";
    case VT_NULL:
      return "null value";
    case VT_BSTR:
      return ArgumentText(value.bstrVal);
    case VT_BOOL:
      // Any value but zero counts as true, and the comparison yields a bool, which selects the
      // "true"/"false" overload.
      return ArgumentText(value.boolVal != VARIANT_FALSE);
    case VT_I1:
      // The char is promoted to int, so 65 is recorded as "65" and not as a letter.
      return std::to_string(value.cVal);
    case VT_UI1:
      return std::to_string(value.bVal);
    case VT_I2:
      return std::to_string(value.iVal);
    case VT_UI2:
      return std::to_string(value.uiVal);
    case VT_I4:
      return std::to_string(value.lVal);
    case VT_UI4:
      return std::to_string(value.ulVal);
    case VT_INT:
      return std::to_string(value.intVal);
    case VT_UINT:
      return std::to_string(value.uintVal);
    case VT_I8:
      return std::to_string(value.llVal);
    case VT_UI8:
      return std::to_string(value.ullVal);
    case VT_R4:
      return NumberText(value.fltVal);
    case VT_R8:
      return NumberText(value.dblVal);
    case VT_DISPATCH:
      return ArgumentText(static_cast<const IUnknown *>(value.pdispVal));
    case VT_UNKNOWN:
      return ArgumentText(static_cast<const IUnknown *>(value.punkVal));
    default:
      return "vt " + std::to_string(value.vt);
  }
}

}  // namespace qx::host
