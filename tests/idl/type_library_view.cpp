/*
 * Loads type libraries from disk and copies what they say about an interface or enumeration into
 * plain structures that own their data. ReadInterface finds the type by GUID, steps across to the
 * vtable half if the interface is dual, and lets ReadMembers collect the base and the functions
 * from there. ReadEnum searches by name instead. Descriptors borrowed from the type information
 * are given back before a result is returned, on failure too.
 */
#include "type_library_view.h"

#include "qxcom/bstr.h"
#include "qxcom/result.h"
#include "qxtest/windows_path.h"

using qx::com::Bstr;
using qx::com::ComPtr;
using qx::com::WString;

namespace {

// MEMBERID_NIL asks for the name of the type itself. A failed lookup gives an empty name, which
// then shows up as a mismatch in the comparison.
WString NameOf(ITypeInfo *info, MEMBERID member) {
  Bstr name;
  if (FAILED(info->GetDocumentation(member, name.Out(), nullptr, nullptr, nullptr))) return WString();
  return name.Str();
}

// The TKIND_INTERFACE side of a dual interface carries the vtable offsets.
HRESULT VtableSide(ITypeInfo *info, const TYPEATTR &attr, ComPtr<ITypeInfo> *out) {
  if (attr.typekind != TKIND_DISPATCH || !(attr.wTypeFlags & TYPEFLAG_FDUAL)) {
    *out = info;
    return S_OK;
  }
  HREFTYPE vtable = 0;
  // Index -1 is the automation convention for the other half of a dual interface.
  QX_RETURN_IF_FAILED(info->GetRefTypeOfImplType(static_cast<UINT>(-1), &vtable));
  return info->GetRefTypeInfo(vtable, out->ReleaseAndGetAddressOf());
}

HRESULT ReadMembers(ITypeInfo *info, TypeLibInterface *out) {
  TYPEATTR *attr = nullptr;
  QX_RETURN_IF_FAILED(info->GetTypeAttr(&attr));
  // The counts are copied because attr must not be read once it is released.
  const WORD implTypes = attr->cImplTypes;
  const WORD funcs = attr->cFuncs;
  info->ReleaseTypeAttr(attr);
  if (implTypes > 0) {
    HREFTYPE base = 0;
    ComPtr<ITypeInfo> baseInfo;
    QX_RETURN_IF_FAILED(info->GetRefTypeOfImplType(0, &base));
    QX_RETURN_IF_FAILED(info->GetRefTypeInfo(base, baseInfo.GetAddressOf()));
    out->base = NameOf(baseInfo.Get(), MEMBERID_NIL);
  }
  for (UINT i = 0; i < funcs; ++i) {
    FUNCDESC *func = nullptr;
    QX_RETURN_IF_FAILED(info->GetFuncDesc(i, &func));
    // oVft is a byte offset, so dividing by the pointer size gives the slot: 28 with 4-byte
    // pointers, or 56 with 8-byte ones, is slot 7. On the vtable side the return type is the real
    // one, VT_HRESULT for most methods, where the dispatch side would show the retval.
    out->members.push_back({NameOf(info, func->memid), func->memid, func->invkind,
                            static_cast<int>(func->oVft / static_cast<int>(sizeof(void *))), func->cParams,
                            func->elemdescFunc.tdesc.vt});
    info->ReleaseFuncDesc(func);
  }
  return S_OK;
}

}  // namespace

ComPtr<ITypeLib> LoadTypeLibraryFile(const std::string &path) {
  ComPtr<ITypeLib> library;
  // REGKIND_NONE loads the file without registering it, so the tests leave the registry alone.
  if (FAILED(LoadTypeLibEx(qxtest::WindowsPathOf(path).c_str(), REGKIND_NONE, library.GetAddressOf())))
    return nullptr;
  return library;
}

ComPtr<ITypeLib> LoadHostLibrary(HostLibrary library) {
  return LoadTypeLibraryFile(std::string(QX_IDL_DIR) + "/" + HostLibraryFileName(library));
}

HRESULT ReadInterface(ITypeLib *library, REFIID iid, TypeLibInterface *out) {
  ComPtr<ITypeInfo> info;
  QX_RETURN_IF_FAILED(library->GetTypeInfoOfGuid(iid, info.GetAddressOf()));
  TYPEATTR *attr = nullptr;
  QX_RETURN_IF_FAILED(info->GetTypeAttr(&attr));
  *out = TypeLibInterface{attr->guid, attr->typekind, attr->wTypeFlags, 0, WString(), {}};
  ComPtr<ITypeInfo> vtable;
  const HRESULT hr = VtableSide(info.Get(), *attr, &vtable);
  // Released before hr is looked at, so that a failure does not leak it; VtableSide still needed
  // it.
  info->ReleaseTypeAttr(attr);
  QX_RETURN_IF_FAILED(hr);
  TYPEATTR *vtableAttr = nullptr;
  QX_RETURN_IF_FAILED(vtable->GetTypeAttr(&vtableAttr));
  out->vtableFlags = vtableAttr->wTypeFlags;
  vtable->ReleaseTypeAttr(vtableAttr);
  return ReadMembers(vtable.Get(), out);
}

HRESULT ReadEnum(ITypeLib *library, const WString &name, EnumValues *out) {
  for (UINT i = 0, count = library->GetTypeInfoCount(); i < count; ++i) {
    ComPtr<ITypeInfo> info;
    QX_RETURN_IF_FAILED(library->GetTypeInfo(i, info.GetAddressOf()));
    TYPEATTR *attr = nullptr;
    QX_RETURN_IF_FAILED(info->GetTypeAttr(&attr));
    const bool isEnum = attr->typekind == TKIND_ENUM;
    const WORD vars = attr->cVars;
    info->ReleaseTypeAttr(attr);
    // The output is cleared only after a match, so a name that is not found leaves it untouched.
    if (!isEnum || NameOf(info.Get(), MEMBERID_NIL) != name) continue;
    out->clear();
    for (UINT v = 0; v < vars; ++v) {
      VARDESC *var = nullptr;
      QX_RETURN_IF_FAILED(info->GetVarDesc(v, &var));
      // VariantChangeType clears its destination first, so the variant must be initialised.
      VARIANT value;
      VariantInit(&value);
      const HRESULT converted =
          var->lpvarValue ? VariantChangeType(&value, var->lpvarValue, 0, VT_I4) : E_FAIL;
      const WString valueName = NameOf(info.Get(), var->memid);
      info->ReleaseVarDesc(var);
      // Checked only now, when the name has been read and the descriptor released.
      QX_RETURN_IF_FAILED(converted);
      out->emplace_back(valueName, V_I4(&value));
    }
    return S_OK;
  }
  return TYPE_E_ELEMENTNOTFOUND;
}
