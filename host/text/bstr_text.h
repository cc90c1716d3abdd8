// The text of an automation string; a null BSTR is the empty text.
#pragma once
#include <oleauto.h>

#include "qxcom/wstring.h"

namespace qx::host {

inline qx::com::WString TextOf(BSTR text) {
  return text ? qx::com::WString(text, SysStringLen(text)) : qx::com::WString();
}

}  // namespace qx::host
