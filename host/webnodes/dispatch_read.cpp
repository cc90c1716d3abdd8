/*
 * Looks a member up by name on a dispatch object and gets it as a property; the text reader builds
 * on that and accepts nothing but a string.
 */
#include "host/webnodes/dispatch_read.h"

#include <oleauto.h>

namespace qx::host::webnodes {

std::optional<qx::com::Variant> ReadMember(IDispatch *object, const OLECHAR *name) {
  if (!object) return std::nullopt;
  DISPID id = DISPID_UNKNOWN;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return std::nullopt;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  qx::com::Variant value;
  if (FAILED(object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &value, nullptr,
                            nullptr)))
    return std::nullopt;
  return value;
}

qx::com::WString ReadText(IDispatch *object, const OLECHAR *name) {
  auto value = ReadMember(object, name);
  // No conversion is made: a number or a null BSTR gives empty text, just as a missing member
  // does.
  if (!value || value->vt != VT_BSTR || !value->bstrVal) return {};
  return {value->bstrVal, SysStringLen(value->bstrVal)};
}

}  // namespace qx::host::webnodes
