#include "typelib/member_scope.h"

namespace qx::platform::typelib {

const TypeModel::MemberKey *MemberScope::Key(MEMBERID memid, WORD invokeFlags) const {
  for (const TypeModel::MemberKey &key : type_.memberKeys)
    if (key.memid == memid && (key.invkind & invokeFlags)) return &key;
  return nullptr;
}

const VarModel *MemberScope::Variable(MEMBERID memid) const {
  for (const VarModel &var : type_.vars)
    if (var.desc.memid == memid) return &var;
  return nullptr;
}

}  // namespace qx::platform::typelib
