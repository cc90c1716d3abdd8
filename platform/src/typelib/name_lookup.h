// The standard automation name lookup: the first name is a member, the
// others name its parameters, whose identifiers are their positions. Names
// compare without regard to case.
#pragma once
#include <cstdint>
#include <string_view>

#include "typelib/library_model.h"

namespace qx::platform::typelib {

// The hash of a name without regard to case, by which TypeModel::nameKeys
// are sorted.
std::uint32_t NameHash(std::u16string_view name);

// Unknown names get DISPID_UNKNOWN and make the answer DISP_E_UNKNOWNNAME;
// the known ones are filled in all the same.
HRESULT LookUpNames(const TypeModel &type, LPOLESTR *names, UINT count, MEMBERID *memids);

}  // namespace qx::platform::typelib
