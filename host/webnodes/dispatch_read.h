// A property of a page object read by name, as the host reads what it shows
// of an element; none when the object lacks it or the read fails.
#pragma once
#include <oaidl.h>

#include <optional>

#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qx::host::webnodes {

std::optional<qx::com::Variant> ReadMember(IDispatch *object, const OLECHAR *name);
// The member as text; empty when it cannot be read as one.
qx::com::WString ReadText(IDispatch *object, const OLECHAR *name);

}  // namespace qx::host::webnodes
