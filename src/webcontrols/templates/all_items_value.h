// Whether a list box member's item argument is an integer, and which: the
// integer -1 means all items, and a concrete list box reads any integer
// item list as a list of that one index. Booleans are not integers here.
#pragma once
#include <oaidl.h>

#include <optional>

namespace qxOpenAppHook {

// Any integer type, held directly or by reference, in the signed 32-bit range.
std::optional<LONG> ListBoxIntegerOf(const VARIANT &value);

}  // namespace qxOpenAppHook
