/*
 * Scans the type's own variables by member id; the first match wins.
 */
#include "typelib/member_scope.h"

namespace qx::platform::typelib {

const VarModel *MemberScope::Variable(MEMBERID memid) const {
  for (const VarModel &var : type_.vars)
    if (var.desc.memid == memid) return &var;
  return nullptr;
}

}  // namespace qx::platform::typelib
