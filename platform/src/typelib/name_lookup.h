// The standard automation name lookup: the first name is a member, the
// others name its parameters, whose identifiers are their positions. Names
// compare without regard to case.
#pragma once
#include "typelib/member_scope.h"

namespace qx::platform::typelib {

// Unknown names get DISPID_UNKNOWN and make the answer DISP_E_UNKNOWNNAME;
// the known ones are filled in all the same.
HRESULT LookUpNames(const MemberScope &scope, const TypeModel &type, LPOLESTR *names, UINT count,
                    MEMBERID *memids);

}  // namespace qx::platform::typelib
