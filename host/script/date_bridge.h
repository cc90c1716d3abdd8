// Dates between scripts and test objects: an automation date is a script
// Date and a script Date an automation date, both as the wall-clock time
// of the machine's time zone, to the millisecond.
#pragma once
#include <duktape.h>
#include <oaidl.h>

#include <optional>
#include <string>

#include "qxcom/variant.h"

namespace qx::host::script {

bool IsScriptDate(duk_context *context, duk_idx_t index);

// Pushes the date as a script Date; on failure pushes nothing and answers
// why.
std::optional<std::string> PushDate(duk_context *context, DATE date);

// The script Date at the index as a VT_DATE; on failure `out` stays empty
// and the answer says why.
std::optional<std::string> ToDate(duk_context *context, duk_idx_t index, qx::com::Variant &out);

}  // namespace qx::host::script
