/*
 * Serves a loaded model as an ITypeLib, finding types by index, GUID or name. The constructor
 * builds one type info for each type and a second one for the interface half of each dual
 * interface, and later requests hand out these same objects. They all share the count in refs_, so
 * the last Release, on the library or on a type info, destroys everything together. Name searches
 * walk the model through ForEachName, whose visitor decides when to stop.
 */
#include "typelib/type_library.h"

#include <algorithm>
#include <new>

#include "com/api_boundary.h"
#include "kernel/text_case.h"
#include "typelib/automation_text.h"
#include "typelib/type_info.h"

namespace qx::platform::typelib {

namespace {
// Calls visit(type, memid, storedName) for the name of each type (memid
// MEMBERID_NIL) and each member of the library until visit answers true.
template <typename Visit>
bool ForEachName(const LibraryModel &model, Visit visit) {
  // The order is fixed: a type's own name, its functions, its variables, then the next type.
  // FindName reports its matches in this order.
  for (const TypeModel &type : model.types) {
    if (visit(type, MEMBERID_NIL, type.name)) return true;
    for (const FuncModel &func : type.funcs)
      if (visit(type, func.desc.memid, func.name)) return true;
    for (const VarModel &var : type.vars)
      if (visit(type, var.desc.memid, var.name)) return true;
  }
  return false;
}
}  // namespace

// Each type info keeps a reference to its TypeModel, so the model's list of types must not grow or
// move from here on. A type's index must equal its position in that list, because the two are used
// interchangeably as subscripts.
TypeLibrary::TypeLibrary(std::unique_ptr<LibraryModel> model) : model_(std::move(model)) {
  infos_.resize(model_->types.size());
  interfaceHalves_.resize(model_->types.size());
  for (const TypeModel &type : model_->types) {
    infos_[type.index] = std::make_unique<TypeInfo>(*this, type, TypeView::kStored);
    if (type.dual)
      interfaceHalves_[type.index] = std::make_unique<TypeInfo>(*this, type, TypeView::kInterfaceHalf);
  }
}

// Defined here, where TypeInfo is complete; the header only declares it, and destroying the owning
// pointers needs the full type.
TypeLibrary::~TypeLibrary() = default;

// The count starts at 1, so the new library is handed over without an AddRef. Lack of memory
// becomes an error code and leaves the out pointer unwritten; being noexcept, the function lets no
// other exception reach the caller.
HRESULT TypeLibrary::Create(std::unique_ptr<LibraryModel> model, ITypeLib **out) noexcept {
  try {
    *out = new TypeLibrary(std::move(model));
    return S_OK;
  } catch (const std::bad_alloc &) {
    return E_OUTOFMEMORY;
  }
}

// Asking for the interface half of a type that is not dual falls back to its stored form, so
// callers need not check first.
TypeInfo &TypeLibrary::InfoOf(const TypeModel &type, TypeView view) const {
  return view == TypeView::kInterfaceHalf && type.dual ? *interfaceHalves_[type.index] : *infos_[type.index];
}

HRESULT TypeLibrary::QueryInterface(REFIID riid, void **ppvObject) {
  if (!ppvObject) return E_POINTER;
  *ppvObject = nullptr;
  if (riid != IID_IUnknown && riid != IID_ITypeLib) return E_NOINTERFACE;
  *ppvObject = static_cast<ITypeLib *>(this);
  AddRef();
  return S_OK;
}

ULONG TypeLibrary::AddRef() { return ++refs_; }

ULONG TypeLibrary::Release() {
  // Kept in a local because refs_ no longer exists once the object has deleted itself.
  const ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

UINT TypeLibrary::GetTypeInfoCount() { return static_cast<UINT>(model_->types.size()); }

HRESULT TypeLibrary::GetTypeInfo(UINT index, ITypeInfo **ppTInfo) {
  if (!ppTInfo) return E_INVALIDARG;
  *ppTInfo = nullptr;
  if (index >= infos_.size()) return TYPE_E_ELEMENTNOTFOUND;
  *ppTInfo = infos_[index].get();
  // Counts for the type info just handed out, since its Release comes back to this same counter.
  AddRef();
  return S_OK;
}

HRESULT TypeLibrary::GetTypeInfoType(UINT index, TYPEKIND *pTKind) {
  if (!pTKind) return E_INVALIDARG;
  if (index >= model_->types.size()) return TYPE_E_ELEMENTNOTFOUND;
  *pTKind = model_->types[index].attr.typekind;
  return S_OK;
}

HRESULT TypeLibrary::GetTypeInfoOfGuid(REFGUID guid, ITypeInfo **ppTinfo) {
  if (!ppTinfo) return E_INVALIDARG;
  *ppTinfo = nullptr;
  const TypeModel *type = model_->TypeOfGuid(guid);
  if (!type) return TYPE_E_ELEMENTNOTFOUND;
  // Goes through GetTypeInfo for the reference, and so answers a dual interface in its stored
  // form, the dispatch half.
  return GetTypeInfo(type->index, ppTinfo);
}

HRESULT TypeLibrary::GetLibAttr(TLIBATTR **ppTLibAttr) {
  if (!ppTLibAttr) return E_INVALIDARG;
  *ppTLibAttr = &model_->attr;
  return S_OK;
}

HRESULT TypeLibrary::GetTypeComp(ITypeComp **ppTComp) {
  if (ppTComp) *ppTComp = nullptr;
  return E_NOTIMPL;
}

HRESULT TypeLibrary::GetDocumentation(INT index, BSTR *pBstrName, BSTR *pBstrDocString, DWORD *pdwHelpContext,
                                      BSTR *pBstrHelpFile) {
  if (index == -1)
    return WriteDocumentation({model_->name, model_->docString, model_->helpContext, model_->helpFile},
                              pBstrName, pBstrDocString, pdwHelpContext, pBstrHelpFile);
  // Index -1 was the library itself and is already answered; other negative values must be refused
  // before the cast would turn them into huge positions.
  if (index < 0 || static_cast<std::size_t>(index) >= model_->types.size()) return TYPE_E_ELEMENTNOTFOUND;
  const TypeModel &type = model_->types[static_cast<std::size_t>(index)];
  return WriteDocumentation({type.name, type.docString, type.helpContext, model_->helpFile}, pBstrName,
                            pBstrDocString, pdwHelpContext, pBstrHelpFile);
}

HRESULT TypeLibrary::IsName(LPOLESTR szNameBuf, ULONG, BOOL *pfName) {
  return qx::platform::HResultBoundary([&]() -> HRESULT {
    if (!szNameBuf || !pfName) return E_INVALIDARG;
    const std::u16string_view asked(szNameBuf);
    *pfName = ForEachName(*model_, [&](const TypeModel &, MEMBERID, const std::u16string &name) {
      if (!EqualIgnoringCase(name, asked)) return false;
      // No terminator is copied, so the one already in the buffer has to follow the name. The
      // search must end after this, because the text asked for is a view of the same buffer.
      std::copy(name.begin(), name.end(), szNameBuf);  // the caller learns the stored spelling
      return true;
    });
    return S_OK;
  });
}

HRESULT TypeLibrary::FindName(LPOLESTR szNameBuf, ULONG, ITypeInfo **ppTInfo, MEMBERID *rgMemId,
                              USHORT *pcFound) {
  return qx::platform::HResultBoundary([&]() -> HRESULT {
    if (!szNameBuf || !ppTInfo || !rgMemId || !pcFound) return E_INVALIDARG;
    const std::u16string_view asked(szNameBuf);
    // The count works both ways: on entry the room in the caller's arrays, on return the number of
    // matches written.
    const USHORT wanted = *pcFound;
    USHORT found = 0;
    ForEachName(*model_, [&](const TypeModel &type, MEMBERID memid, const std::u16string &name) {
      // Checked before comparing, so the arrays are never overrun. With room for 2, the walk ends
      // at the first name after the second match; with room for 0 it ends at once.
      if (found == wanted) return true;
      if (!EqualIgnoringCase(name, asked)) return false;
      ppTInfo[found] = infos_[type.index].get();
      // Each match carries its own reference, even when one type matches several times, and the
      // caller has to release every one.
      ppTInfo[found]->AddRef();
      rgMemId[found++] = memid;
      return false;
    });
    *pcFound = found;
    return S_OK;
  });
}

// The attributes live in the library model; there is nothing to free.
void TypeLibrary::ReleaseTLibAttr(TLIBATTR *) {}

}  // namespace qx::platform::typelib
