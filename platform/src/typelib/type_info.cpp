/*
 * Answers questions about one type of a loaded library by reading the library's model through the
 * view the object was made with. The view decides which attributes, base list and functions are
 * used, so the two halves of a dual interface can answer the same index differently. Attributes
 * and member descriptions go out as pointers into the model, while names and texts are written to
 * the caller's BSTRs. References are counted on the owning library, which keeps the model and this
 * object alive for as long as a caller holds either.
 */
#include "typelib/type_info.h"

#include "com/api_boundary.h"
#include "typelib/automation_text.h"
#include "typelib/invocation.h"
#include "typelib/name_lookup.h"

namespace qx::platform::typelib {

HRESULT TypeInfo::QueryInterface(REFIID riid, void **ppvObject) {
  if (!ppvObject) return E_POINTER;
  *ppvObject = nullptr;
  // The out pointer is already null at this point, so a refused interface leaves the caller
  // nothing to release.
  if (riid != IID_IUnknown && riid != IID_ITypeInfo) return E_NOINTERFACE;
  *ppvObject = static_cast<ITypeInfo *>(this);
  AddRef();
  return S_OK;
}

// The caller receives the model's own structure, not a copy: it is to be read only, and stays
// valid while the library is referenced. The cast merely satisfies the interface's signature.
HRESULT TypeInfo::GetTypeAttr(TYPEATTR **ppTypeAttr) {
  if (!ppTypeAttr) return E_INVALIDARG;
  *ppTypeAttr = const_cast<TYPEATTR *>(&Attr());
  return S_OK;
}

HRESULT TypeInfo::GetTypeComp(ITypeComp **ppTComp) {
  if (ppTComp) *ppTComp = nullptr;
  return E_NOTIMPL;
}

HRESULT TypeInfo::GetFuncDesc(UINT index, FUNCDESC **ppFuncDesc) {
  if (!ppFuncDesc) return E_INVALIDARG;
  *ppFuncDesc = nullptr;
  // The dispatch half lists inherited functions too, furthest base first, as LinkDispatchHalf
  // gathered them. With one base of 7 functions, index 7 is the type's first own function here,
  // while on the interface half that function has index 0.
  if (IsDispatchHalf()) {
    if (index >= type_.dispatchMembers.size()) return TYPE_E_ELEMENTNOTFOUND;
    *ppFuncDesc = const_cast<FUNCDESC *>(&type_.dispatchMembers[index]->dispatchDesc);
    return S_OK;
  }
  if (index >= type_.funcs.size()) return TYPE_E_ELEMENTNOTFOUND;
  *ppFuncDesc = const_cast<FUNCDESC *>(&type_.funcs[index].desc);
  return S_OK;
}

HRESULT TypeInfo::GetVarDesc(UINT index, VARDESC **ppVarDesc) {
  if (!ppVarDesc) return E_INVALIDARG;
  *ppVarDesc = nullptr;
  if (index >= type_.vars.size()) return TYPE_E_ELEMENTNOTFOUND;
  *ppVarDesc = const_cast<VARDESC *>(&type_.vars[index].desc);
  return S_OK;
}

HRESULT TypeInfo::GetNames(MEMBERID memid, BSTR *rgBstrNames, UINT cMaxNames, UINT *pcNames) {
  return qx::platform::HResultBoundary([&]() -> HRESULT {
    if (!rgBstrNames || !pcNames) return E_INVALIDARG;
    *pcNames = 0;
    const MemberScope scope = Scope();
    std::vector<const std::u16string *> names;
    // 0xF joins the four INVOKEKIND bits (1, 2, 4 and 8), since a name is wanted whatever way the
    // member is called. Functions are tried before variables.
    if (const FuncModel *func = scope.Function(memid, 0xF)) {
      names.push_back(&func->name);
      // The names of the parameters a caller passes, up to the first unnamed one.
      for (SHORT i = 0; i < scope.DescOf(*func).cParams && !func->paramNames[i].empty(); ++i)
        names.push_back(&func->paramNames[i]);
    } else if (const VarModel *var = scope.Variable(memid)) {
      names.push_back(&var->name);
    } else {
      return TYPE_E_ELEMENTNOTFOUND;
    }
    UINT count = 0;
    // Stops at the smaller of the caller's room and the names known: three names with room for two
    // give two, still with S_OK.
    for (; count < cMaxNames && count < names.size(); ++count) {
      // When the copy at position 2 fails, positions 1 and 0 are freed again and the count stays
      // 0, so the caller owns no strings after an error.
      if (FAILED(CopyText(*names[count], &rgBstrNames[count]))) {
        while (count) SysFreeString(rgBstrNames[--count]);
        return E_OUTOFMEMORY;
      }
    }
    *pcNames = count;
    return S_OK;
  });
}

HRESULT TypeInfo::GetRefTypeOfImplType(UINT index, HREFTYPE *pRefType) {
  if (!pRefType) return E_INVALIDARG;
  // Must come before the range check, which would refuse this index as too large. The answer is a
  // marker that GetRefTypeInfo resolves itself, not a reference of the model.
  if (index == static_cast<UINT>(-1)) {
    if (!type_.dual) return TYPE_E_ELEMENTNOTFOUND;
    *pRefType = kOtherHalfRef;
    return S_OK;
  }
  if (index >= ImplTypes().size()) return TYPE_E_ELEMENTNOTFOUND;
  *pRefType = ImplTypes()[index].ref;
  return S_OK;
}

HRESULT TypeInfo::GetImplTypeFlags(UINT index, INT *pImplTypeFlags) {
  if (!pImplTypeFlags) return E_INVALIDARG;
  if (index >= ImplTypes().size()) return TYPE_E_ELEMENTNOTFOUND;
  *pImplTypeFlags = ImplTypes()[index].flags;
  return S_OK;
}

// Works on the type rather than on a scope, so both halves of a dual interface give the same
// identifiers.
HRESULT TypeInfo::GetIDsOfNames(LPOLESTR *rgszNames, UINT cNames, MEMBERID *pMemId) {
  return qx::platform::HResultBoundary(
      [&]() -> HRESULT { return LookUpNames(type_, rgszNames, cNames, pMemId); });
}

HRESULT TypeInfo::Invoke(PVOID pvInstance, MEMBERID memid, WORD wFlags, DISPPARAMS *pDispParams,
                         VARIANT *pVarResult, EXCEPINFO *pExcepInfo, UINT *puArgErr) {
  if (!type_.IsInterface()) return DISP_E_MEMBERNOTFOUND;  // nothing with a vtable to call
  return InvokeMember(library_.Model(), Scope(), pvInstance, memid, wFlags, pDispParams, pVarResult,
                      pExcepInfo, puArgErr);
}

HRESULT TypeInfo::GetDocumentation(MEMBERID memid, BSTR *pBstrName, BSTR *pBstrDocString,
                                   DWORD *pdwHelpContext, BSTR *pBstrHelpFile) {
  const std::u16string &helpFile = library_.Model().helpFile;
  // MEMBERID_NIL asks for the type itself. The help file comes from the library in each of the
  // three cases, with the context number of the type or member found.
  if (memid == MEMBERID_NIL)
    return WriteDocumentation({type_.name, type_.docString, type_.helpContext, helpFile}, pBstrName,
                              pBstrDocString, pdwHelpContext, pBstrHelpFile);
  const MemberScope scope = Scope();
  if (const FuncModel *func = scope.Function(memid, 0xF))
    return WriteDocumentation({func->name, func->docString, func->helpContext, helpFile}, pBstrName,
                              pBstrDocString, pdwHelpContext, pBstrHelpFile);
  if (const VarModel *var = scope.Variable(memid))
    return WriteDocumentation({var->name, var->docString, var->helpContext, helpFile}, pBstrName,
                              pBstrDocString, pdwHelpContext, pBstrHelpFile);
  return TYPE_E_ELEMENTNOTFOUND;
}

HRESULT TypeInfo::GetDllEntry(MEMBERID, INVOKEKIND, BSTR *, BSTR *, WORD *) {
  // Module types (functions exported by a DLL) are not read by this layer.
  return Attr().typekind == TKIND_MODULE ? E_NOTIMPL : TYPE_E_BADMODULEKIND;
}

HRESULT TypeInfo::GetRefTypeInfo(HREFTYPE hRefType, ITypeInfo **ppTInfo) {
  if (!ppTInfo) return E_INVALIDARG;
  *ppTInfo = nullptr;
  // Leads from the half being asked to the opposite one: the stored dispatch half answers the
  // interface half, and the interface half answers the stored one.
  if (hRefType == kOtherHalfRef) {
    if (!type_.dual) return TYPE_E_ELEMENTNOTFOUND;
    *ppTInfo = &library_.InfoOf(type_, IsDispatchHalf() ? TypeView::kInterfaceHalf : TypeView::kStored);
  } else if (const TypeModel *target = library_.Model().TypeOfRef(hRefType)) {
    // Walking up from an interface stays with interfaces.
    const bool fromInterface = Attr().typekind == TKIND_INTERFACE;
    *ppTInfo = &library_.InfoOf(*target,
                                fromInterface && target->dual ? TypeView::kInterfaceHalf : TypeView::kStored);
  } else {
    // Tells a reference the model lists as an import, whose library cannot be followed here, from
    // one it does not know at all. The out pointer stays null in both cases.
    return library_.Model().imports.count(hRefType) ? TYPE_E_CANTLOADLIBRARY : TYPE_E_ELEMENTNOTFOUND;
  }
  (*ppTInfo)->AddRef();
  return S_OK;
}

HRESULT TypeInfo::AddressOfMember(MEMBERID, INVOKEKIND, PVOID *ppv) {
  if (ppv) *ppv = nullptr;
  return Attr().typekind == TKIND_MODULE ? E_NOTIMPL : TYPE_E_BADMODULEKIND;
}

HRESULT TypeInfo::CreateInstance(IUnknown *, REFIID, PVOID *ppvObj) {
  if (!ppvObj) return E_INVALIDARG;
  *ppvObj = nullptr;
  // Creating a class needs the class registry, which is not part of this layer.
  return Attr().typekind == TKIND_COCLASS ? E_NOTIMPL : TYPE_E_WRONGTYPEKIND;
}

HRESULT TypeInfo::GetMops(MEMBERID, BSTR *pBstrMops) {
  if (!pBstrMops) return E_INVALIDARG;
  *pBstrMops = nullptr;  // no marshaling opcodes are kept
  return S_OK;
}

HRESULT TypeInfo::GetContainingTypeLib(ITypeLib **ppTLib, UINT *pIndex) {
  // Both results are optional; a caller may ask for the index alone, and then no reference is
  // added.
  if (pIndex) *pIndex = type_.index;
  if (ppTLib) {
    *ppTLib = &library_;
    library_.AddRef();
  }
  return S_OK;
}

}  // namespace qx::platform::typelib
