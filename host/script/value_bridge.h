// Values between scripts and test objects. Into a script: empty is
// undefined, null is null, numbers of every automation type are numbers
// (a 64-bit one only while a script number holds it exactly), dates are
// script Dates (and a script Date crosses back as a date), texts are
// strings, Booleans are Booleans, objects are script objects over the
// object's IDispatch, one-dimensional arrays are script arrays; a value
// held by reference is followed. Out of a script: undefined, null,
// Booleans, strings, whole numbers in the 32-bit range as integers and
// other numbers as doubles; an object that stands for a test object is that
// object, and any other object (an array among them) is handed over as a
// dispatch object whose properties are the script object's: an array is
// then a script array, with "length" and "0" to "n-1". What cannot cross
// is answered as a failure text, never a crash.
#pragma once
#include <duktape.h>
#include <oaidl.h>

#include <optional>
#include <string>

#include "qxcom/variant.h"

namespace qx::host::script {

// Pushes the value; on failure pushes nothing and answers why. `path` names
// the object a returned object came from, for its own path.
std::optional<std::string> PushValue(duk_context *context, const VARIANT &value, const std::string &path);

// The script value at the index as an automation value; on failure `out`
// stays empty and the answer says why.
std::optional<std::string> ToValue(duk_context *context, duk_idx_t index, qx::com::Variant &out);

}  // namespace qx::host::script
