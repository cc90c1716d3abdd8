/*
 * Completes the model in place after reading. The first pass gives each interface its chain, the
 * type itself first and its furthest base last, and indexes members by identifier and by name
 * hash; the second builds the dispatch halves from those chains. The links are plain pointers into
 * the model's lists, which must not be resized afterwards.
 */
#include "typelib/type_links.h"

#include <algorithm>

#include "typelib/byte_view.h"
#include "typelib/name_lookup.h"

namespace qx::platform::typelib {

namespace {
// The stored list of a dual interface belongs to its dispatch half, so its real bases are found in
// the interface list.
const std::vector<ImplTypeModel> &BaseOf(const TypeModel &type) {
  return type.dual ? type.interfaceImplTypes : type.implTypes;
}

void LinkChain(const LibraryModel &model, TypeModel &type) {
  for (const TypeModel *current = &type; current;) {
    // A chain longer than the library has types runs in a circle.
    Require(type.chain.size() < model.types.size(), TYPE_E_CIRCULARTYPE);
    // In a library of two types that name each other as base, both are added and the third round
    // fails the check above.
    type.chain.push_back(current);
    const auto &base = BaseOf(*current);
    // A base of another library ends the chain: its members are not ours to call.
    current = base.empty() ? nullptr : model.TypeOfRef(base.front().ref);
    Require(!current || current->IsInterface());
  }
}

void LinkDispatchHalf(const LibraryModel &model, TypeModel &type) {
  // Runs from the furthest base to the type itself: a chain of C, B, A lists the functions of A,
  // then B, then C.
  for (auto base = type.chain.rbegin(); base != type.chain.rend(); ++base)
    for (const FuncModel &func : (*base)->funcs) type.dispatchMembers.push_back(&func);
  // The count is stored in a WORD, and this limit keeps the cast below from cutting it.
  Require(type.dispatchMembers.size() <= 0xFFFF);
  type.attr.cFuncs = static_cast<WORD>(type.dispatchMembers.size());

  // An IDispatch found in the chain takes precedence over the library's own reference to it. If
  // neither exists the value stays -1 and no base is added.
  HREFTYPE dispatch = model.dispatchRef;
  for (const TypeModel *base : type.chain)
    if (base->attr.guid == IID_IDispatch) dispatch = base->ref;
  if (dispatch != static_cast<HREFTYPE>(-1)) type.implTypes.push_back({dispatch, 0});
  type.attr.cImplTypes = static_cast<WORD>(type.implTypes.size());
}

void IndexMembers(TypeModel &type) {
  const auto add = [&](const TypeModel &owner) {
    for (const FuncModel &func : owner.funcs) {
      type.memberKeys.push_back({func.desc.memid, func.desc.invkind, &func, {}});
      type.nameKeys.push_back({NameHash(func.name), &func});
    }
  };
  if (!type.IsInterface()) {
    add(type);
  } else {
    for (const TypeModel *base : type.chain) add(*base);
  }
  // Stability matters for equal hashes: members stay in chain order, so a type's own come before
  // inherited ones.
  std::stable_sort(type.nameKeys.begin(), type.nameKeys.end(),
                   [](const TypeModel::NameKey &a, const TypeModel::NameKey &b) { return a.hash < b.hash; });
}
}  // namespace

void LinkTypes(LibraryModel &model) {
  for (TypeModel &type : model.types) {
    if (type.IsInterface()) LinkChain(model, type);
    IndexMembers(type);
  }
  for (TypeModel &type : model.types)
    if (type.dual) LinkDispatchHalf(model, type);
}

}  // namespace qx::platform::typelib
