/*
 * Fetches an option as a variant and leaves most of the conversion to COM's VariantChangeType.
 */
#include "framework/options/host_option_values.h"

#include "entry/services/host_service_cache.h"
#include "entry/services/option_reader.h"
#include "qxcom/bstr.h"

namespace qxOpenAppHook {

using qxOpenApps::HostRoot;
using qxOpenApps::ReadHostOption;
namespace {

qx::com::Variant ReadOption(REFGUID option) {
  qx::com::ComPtr<IUnknown> root = HostRoot();
  return root ? ReadHostOption(root.Get(), option) : qx::com::Variant();
}

}  // namespace

LONG ReadIntegerOption(REFGUID option) {
  qx::com::Variant value = ReadOption(option);
  // Handled apart because VariantChangeType would turn VARIANT_TRUE into -1 instead of 1.
  if (value.vt == VT_BOOL) return value.boolVal ? 1 : 0;
  qx::com::Variant converted;
  if (FAILED(VariantChangeType(&converted, &value, 0, VT_I4))) return 0;
  return converted.lVal;
}

qx::com::WString ReadStringOption(REFGUID option) {
  qx::com::Variant value = ReadOption(option);
  qx::com::Variant converted;
  if (FAILED(VariantChangeType(&converted, &value, 0, VT_BSTR))) return qx::com::WString();
  // The stored length is used so that embedded null characters survive. A null BSTR is a valid
  // empty string and is caught before the copy.
  return converted.bstrVal ? qx::com::WString(converted.bstrVal, SysStringLen(converted.bstrVal))
                           : qx::com::WString();
}

}  // namespace qxOpenAppHook
