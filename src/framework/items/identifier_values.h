// How an automation value reads as an item identifier: an integer is an
// index, anything else is read as text.
#pragma once
#include <oaidl.h>

#include <optional>

#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qxOpenAppHook {

// The value a reference points to (the value itself when it holds none);
// nothing when the reference cannot be followed.
std::optional<qx::com::Variant> Dereferenced(const VARIANT &value);

// The index an integer value gives: every signed and unsigned integer type
// whose value lies in the signed 32-bit range, and booleans (false 0,
// true 1). Nothing for any other value.
std::optional<LONG> IntegerIndexOf(const VARIANT &value);

// The value converted to text; nothing when it does not convert.
std::optional<qx::com::WString> TextOf(const VARIANT &value);

// The digits of an index in bracket form ("[" digits "]", at least one
// digit), without leading zeros; nothing for any other text.
std::optional<qx::com::WStringView> BracketIndexDigits(qx::com::WStringView text);

// The index decimal digits give; nothing when it lies beyond 32 bits.
std::optional<LONG> IndexFromDigits(qx::com::WStringView digits);

}  // namespace qxOpenAppHook
