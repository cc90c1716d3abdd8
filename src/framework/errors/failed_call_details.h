// The details text of a failed call: the possible reasons, then a technical
// line with the failure site, the result and its system message, then what
// the callee's exception record says.
#pragma once
#include <oaidl.h>

#include "qxcom/wstring.h"

namespace qxOpenAppHook {

qx::com::WString ComposeFailedCallDetails(HRESULT result, int location, const OLECHAR *member,
                                          const EXCEPINFO *exceptionInfo);

}  // namespace qxOpenAppHook
