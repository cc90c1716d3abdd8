/*
 * Frees the VARIANTs the model owns and looks up its types, answering with pointers into its own
 * deque, valid while the model lives.
 */
#include "typelib/library_model.h"

namespace qx::platform::typelib {

VarModel::~VarModel() { (void)VariantClear(&value); }

LibraryModel::~LibraryModel() {
  for (PARAMDESCEX &d : defaults) (void)VariantClear(&d.varDefaultValue);
}

ArrayDescStorage::ArrayDescStorage(USHORT dims) {
  // ARRAYDESC already contains one bound, so three dimensions add two more, and zero or one adds
  // none.
  const std::size_t size = sizeof(ARRAYDESC) + sizeof(SAFEARRAYBOUND) * (dims ? dims - 1 : 0);
  bytes.reset(new std::byte[size]());
}

bool TypeModel::IsDispatchable() const {
  if (attr.typekind == TKIND_DISPATCH) return true;
  for (const TypeModel *t : chain)
    if (t->attr.guid == IID_IDispatch) return true;
  return false;
}

const TypeModel *LibraryModel::TypeOfGuid(REFGUID guid) const {
  // Types without a GUID hold GUID_NULL, so it must not match.
  for (const TypeModel &t : types)
    if (t.attr.guid == guid && guid != GUID_NULL) return &t;
  return nullptr;
}

const TypeModel *LibraryModel::TypeOfRef(HREFTYPE ref) const {
  if (auto local = typeIndexOfRef.find(ref); local != typeIndexOfRef.end()) return &types[local->second];
  if (auto imported = imports.find(ref); imported != imports.end()) return TypeOfGuid(imported->second);
  return nullptr;
}

}  // namespace qx::platform::typelib
