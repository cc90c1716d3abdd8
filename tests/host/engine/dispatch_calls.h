// Automation calls on a page's objects as a script makes them, whichever
// engine's objects they are.
#pragma once
#include <oaidl.h>

#include <vector>

#include "qxcom/com_ptr.h"
#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qx::host::engine::testing {

using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;

// An automation call by name; `args` in the order a script writes them.
HRESULT CallByName(IDispatch *object, const WString &name, WORD flags, std::vector<Variant> args,
                   Variant *result, UINT *argumentError = nullptr);
Variant Get(IDispatch *object, const WString &name);
void Put(IDispatch *object, const WString &name, const Variant &value);
Variant Call(IDispatch *object, const WString &name, std::vector<Variant> args = {});
WString TextOf(const Variant &value);  // the value as text, as a script would print it
ComPtr<IDispatch> ObjectOf(const Variant &value);

}  // namespace qx::host::engine::testing
