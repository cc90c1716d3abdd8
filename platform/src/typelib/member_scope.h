// The members one view of a type answers for by member id: an interface
// (or either half of a dual one) answers for its own functions, then for
// those of its bases, most derived first; other kinds answer for their own
// functions and variables. (Names are looked up in the same order, through
// the type's name keys.)
#pragma once
#include "typelib/library_model.h"

namespace qx::platform::typelib {

class MemberScope {
 public:
  MemberScope(const TypeModel &type, bool dispatchHalf) : type_(type), dispatchHalf_(dispatchHalf) {}

  const FUNCDESC &DescOf(const FuncModel &func) const {
    return dispatchHalf_ ? func.dispatchDesc : func.desc;
  }

  // The first function with this member id whose kind is one of invokeFlags.
  const TypeModel::MemberKey *Key(MEMBERID memid, WORD invokeFlags) const {
    for (const TypeModel::MemberKey &key : type_.memberKeys)
      if (key.memid == memid && (key.invkind & invokeFlags)) return &key;
    return nullptr;
  }
  const FuncModel *Function(MEMBERID memid, WORD invokeFlags) const {
    const TypeModel::MemberKey *key = Key(memid, invokeFlags);
    return key ? key->func : nullptr;
  }
  const VarModel *Variable(MEMBERID memid) const;

 private:
  const TypeModel &type_;
  bool dispatchHalf_;
};

}  // namespace qx::platform::typelib
