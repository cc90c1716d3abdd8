// Reads of a page's DOM members by name, as a script makes them; engine
// independent, so the desktop learns what it needs from whichever engine
// answers. A failed read answers nothing.
#pragma once
#include <oaidl.h>

#include <optional>

#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qx::host::desktop {

std::optional<qx::com::Variant> ReadMember(IDispatch *object, const WCHAR *name);
std::optional<LONG> ReadNumber(IDispatch *object, const WCHAR *name);
std::optional<qx::com::WString> ReadText(IDispatch *object, const WCHAR *name);
bool ReadFlag(IDispatch *object, const WCHAR *name);

}  // namespace qx::host::desktop
