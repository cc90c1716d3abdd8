/*
 * Reduces a type description to the automation type that travels in a call, or to nothing if there
 * is none. Resolve decides by the VARTYPE and passes user-defined types and pointers to their
 * helpers, which look the reference up in the library and continue through aliases.
 */
#include "typelib/type_resolution.h"

namespace qx::platform::typelib {

namespace {
constexpr int kMaxAliasDepth = 16;  // aliases of aliases; a loop in a corrupt file ends here

std::optional<ResolvedType> Resolve(const LibraryModel &library, const TYPEDESC &desc, int depth);

std::optional<ResolvedType> ResolveUserDefined(const LibraryModel &library, HREFTYPE ref, int depth) {
  const TypeModel *type = library.TypeOfRef(ref);
  if (!type) return std::nullopt;
  switch (type->attr.typekind) {
    case TKIND_ENUM:
      return ResolvedType{VT_I4};
    case TKIND_ALIAS:
      return Resolve(library, type->attr.tdescAlias, depth + 1);
    default:
      return std::nullopt;  // records and unions by value, or an interface that is not a pointer
  }
}

// Only pointers to interfaces give a result. A pointer to an alias is treated as a pointer to what
// the alias names, so an alias of an interface works like the interface, while an alias of a plain
// integer ends in nothing.
std::optional<ResolvedType> ResolvePointer(const LibraryModel &library, const TYPEDESC &target, int depth) {
  if (target.vt == VT_USERDEFINED) {
    const TypeModel *type = library.TypeOfRef(target.hreftype);
    if (type && type->attr.typekind == TKIND_ALIAS)
      return ResolvePointer(library, type->attr.tdescAlias, depth + 1);
    if (!type || (!type->IsInterface() && type->attr.typekind != TKIND_DISPATCH)) return std::nullopt;
    // The GUID goes along so that the interface expected can be identified, as VT_DISPATCH or
    // VT_UNKNOWN alone does not name it.
    return ResolvedType{static_cast<VARTYPE>(type->IsDispatchable() ? VT_DISPATCH : VT_UNKNOWN),
                        type->attr.guid, true};
  }
  return std::nullopt;
}

std::optional<ResolvedType> Resolve(const LibraryModel &library, const TYPEDESC &desc, int depth) {
  // Depths 0 to 16 are resolved; at 17 the answer is nothing.
  if (depth > kMaxAliasDepth) return std::nullopt;
  switch (desc.vt) {
    case VT_USERDEFINED:
      return ResolveUserDefined(library, desc.hreftype, depth);
    case VT_PTR:
      return ResolvePointer(library, *desc.lptdesc, depth);
    case VT_SAFEARRAY: {
      const auto element = Resolve(library, *desc.lptdesc, depth + 1);
      // Arrays of interface pointers and arrays of arrays are refused. An array of an enumeration
      // passes: its element resolves to VT_I4 (3), which gives VT_ARRAY | VT_I4, or 0x2003.
      if (!element || element->interfacePointer || (element->vt & VT_ARRAY)) return std::nullopt;
      return ResolvedType{static_cast<VARTYPE>(VT_ARRAY | element->vt)};
    }
    case VT_CARRAY:
    case VT_VOID:
    case VT_HRESULT:
    case VT_EMPTY:
    case VT_NULL:
      return std::nullopt;
    default:
      return ResolvedType{desc.vt};
  }
}
}  // namespace

std::optional<ResolvedType> ResolveValue(const LibraryModel &library, const TYPEDESC &desc) {
  return Resolve(library, desc, 0);
}

}  // namespace qx::platform::typelib
