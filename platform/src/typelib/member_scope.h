// The members one view of a type answers for by member id or by name: an
// interface (or either half of a dual one) answers for its own functions,
// then for those of its bases, most derived first; other kinds answer for
// their own functions and variables.
#pragma once
#include "typelib/library_model.h"

namespace qx::platform::typelib {

class MemberScope {
 public:
  MemberScope(const TypeModel &type, bool dispatchHalf) : type_(type), dispatchHalf_(dispatchHalf) {}

  // Calls visit(func, desc) for each function, with the description the
  // view gives it, until visit answers true.
  template <typename Visit>
  const FuncModel *FindFunction(Visit visit) const {
    if (!type_.IsInterface()) return FindIn(type_, visit);
    for (const TypeModel *base : type_.chain)
      if (const FuncModel *found = FindIn(*base, visit)) return found;
    return nullptr;
  }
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
  template <typename Visit>
  const FuncModel *FindIn(const TypeModel &type, Visit &visit) const {
    for (const FuncModel &func : type.funcs)
      if (visit(func, DescOf(func))) return &func;
    return nullptr;
  }

  const TypeModel &type_;
  bool dispatchHalf_;
};

}  // namespace qx::platform::typelib
