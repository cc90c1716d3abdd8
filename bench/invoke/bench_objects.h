// The objects the invocation benchmark calls, made in a translation unit of
// their own: the benchmark sees their interfaces alone, so every call it
// makes on them is a real call through the vtable. Their IDispatch goes
// through the type library (DispGetIDsOfNames, DispInvoke); their own
// members do as little as they can.
#pragma once
#include <windows.h>
#include <oleauto.h>

#include "invoke_target.h"
#include "qxcom/com_ptr.h"

namespace qxbench {

// Count is 7; Combine multiplies a VT_I4 item by times.
qx::com::ComPtr<IBenchTarget> MakeBenchTarget();

// Answers the names of DBenchCatalog's members, which have nothing to call.
qx::com::ComPtr<IDispatch> MakeCatalog();

}  // namespace qxbench
