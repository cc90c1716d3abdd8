/*
 * Reads a BSTR directly and has VariantChangeType convert other types.
 */
#include "host/text/variant_text.h"

#include "host/text/bstr_text.h"
#include "qxcom/variant.h"

namespace qx::host {

qx::com::WString VariantText(const VARIANT &value) {
  if (value.vt == VT_BSTR) return TextOf(value.bstrVal);
  qx::com::Variant text;
  // Without VARIANT_ALPHABOOL a true Boolean would read -1.
  if (FAILED(VariantChangeType(&text, &value, VARIANT_ALPHABOOL, VT_BSTR))) return {};
  return TextOf(text.bstrVal);
}

}  // namespace qx::host
