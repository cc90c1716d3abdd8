// An automation value as text, as the host shows it: Booleans as True and
// False, empty for an empty or unconvertible value.
#pragma once
#include <oleauto.h>

#include "qxcom/wstring.h"

namespace qx::host {

qx::com::WString VariantText(const VARIANT &value);

}  // namespace qx::host
