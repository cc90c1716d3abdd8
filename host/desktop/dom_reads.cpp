/*
 * Reads a property in the two steps of late binding: the name is looked up as a DISPID, then
 * fetched with a property get. The typed readers build on ReadMember and let VariantChangeType
 * convert whatever type the engine returned.
 */
#include "host/desktop/dom_reads.h"

namespace qx::host::desktop {

using qx::com::Variant;

std::optional<Variant> ReadMember(IDispatch *object, const WCHAR *name) {
  // A null object counts as a failed read, so callers need not test for it first.
  if (!object) return std::nullopt;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  DISPID id = 0;
  if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return std::nullopt;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  Variant value;
  if (FAILED(object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, value.Out(),
                            nullptr, nullptr)))
    return std::nullopt;
  return value;
}

std::optional<LONG> ReadNumber(IDispatch *object, const WCHAR *name) {
  const std::optional<Variant> value = ReadMember(object, name);
  Variant number;
  // Text such as "42" converts to 42 and an empty variant to 0, while a null variant fails and
  // answers nothing.
  if (!value || FAILED(VariantChangeType(&number, &*value, 0, VT_I4))) return std::nullopt;
  return number.lVal;
}

std::optional<qx::com::WString> ReadText(IDispatch *object, const WCHAR *name) {
  const std::optional<Variant> value = ReadMember(object, name);
  Variant text;
  if (!value || FAILED(VariantChangeType(&text, &*value, 0, VT_BSTR))) return std::nullopt;
  // The length comes from the BSTR, so embedded null characters are kept.
  return qx::com::WString(text.bstrVal, SysStringLen(text.bstrVal));
}

bool ReadFlag(IDispatch *object, const WCHAR *name) {
  const std::optional<Variant> value = ReadMember(object, name);
  Variant flag;
  // A failed read and a false value both give false.
  return value && SUCCEEDED(VariantChangeType(&flag, &*value, 0, VT_BOOL)) && flag.boolVal != VARIANT_FALSE;
}

}  // namespace qx::host::desktop
