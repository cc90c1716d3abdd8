// Asks a loaded type library everything a client may ask, so that a corrupt
// file that loads anyway shows any read of memory it should not touch (the
// corrupt-file tests and the fuzz target run it under AddressSanitizer).
#pragma once
#include <oleauto.h>

namespace typelib_walk {

// WalkLibrary takes the type infos by index, WalkTypeInfo goes through the functions, variables
// and base types of each, and WalkTypeDesc and WalkMember follow the descriptions and names below
// them. The answers are thrown away, since only the reads made on the way matter, and a failed
// call is skipped rather than reported. Each description is released after its pointers have been
// followed, not before. Both recursive functions carry a depth, so types that refer to themselves
// cannot make the walk recurse without end.
inline void FreeTexts(BSTR a, BSTR b, BSTR c) {
  SysFreeString(a);
  SysFreeString(b);
  SysFreeString(c);
}

inline void WalkTypeDesc(const TYPEDESC &desc, int depth = 0) {
  // Levels 0 to 32 are visited; a chain of pointer types that closes on itself ends here.
  if (depth > 32) return;
  if (desc.vt == VT_PTR || desc.vt == VT_SAFEARRAY) WalkTypeDesc(*desc.lptdesc, depth + 1);
  if (desc.vt == VT_CARRAY) {
    WalkTypeDesc(desc.lpadesc->tdescElem, depth + 1);
    for (USHORT d = 0; d < desc.lpadesc->cDims; ++d) (void)desc.lpadesc->rgbounds[d].cElements;
  }
}

inline void WalkMember(ITypeInfo *info, MEMBERID memid) {
  BSTR names[4] = {};
  UINT count = 0;
  if (info->GetNames(memid, names, 4, &count) == S_OK) {
    // Has room for as many ids as names can hold, since count comes back from a request for at
    // most four.
    MEMBERID found[4];
    (void)info->GetIDsOfNames(names, count, found);
    for (UINT i = 0; i < count; ++i) SysFreeString(names[i]);
  }
  BSTR name = nullptr, doc = nullptr, file = nullptr;
  DWORD context = 0;
  if (info->GetDocumentation(memid, &name, &doc, &context, &file) == S_OK) FreeTexts(name, doc, file);
}

inline void WalkTypeInfo(ITypeInfo *info, int depth = 0) {
  TYPEATTR *attr = nullptr;
  // The depth is tested first, so that no attributes are fetched, and left to be released, on the
  // way out.
  if (depth > 8 || info->GetTypeAttr(&attr) != S_OK) return;
  WalkTypeDesc(attr->tdescAlias);
  for (UINT i = 0; i < attr->cFuncs; ++i) {
    FUNCDESC *func = nullptr;
    if (info->GetFuncDesc(i, &func) != S_OK) continue;
    WalkTypeDesc(func->elemdescFunc.tdesc);
    for (SHORT p = 0; p < func->cParams; ++p) {
      WalkTypeDesc(func->lprgelemdescParam[p].tdesc);
      if (const PARAMDESCEX *extra = func->lprgelemdescParam[p].paramdesc.pparamdescex)
        (void)extra->varDefaultValue.vt;
    }
    WalkMember(info, func->memid);
    info->ReleaseFuncDesc(func);
  }
  for (UINT i = 0; i < attr->cVars; ++i) {
    VARDESC *var = nullptr;
    if (info->GetVarDesc(i, &var) != S_OK) continue;
    WalkTypeDesc(var->elemdescVar.tdesc);
    if (var->varkind == VAR_CONST) (void)var->lpvarValue->vt;
    WalkMember(info, var->memid);
    info->ReleaseVarDesc(var);
  }
  for (UINT i = 0; i < attr->cImplTypes; ++i) {
    HREFTYPE ref = 0;
    ITypeInfo *base = nullptr;
    if (info->GetRefTypeOfImplType(i, &ref) == S_OK && info->GetRefTypeInfo(ref, &base) == S_OK) {
      WalkTypeInfo(base, depth + 1);
      base->Release();
    }
  }
  HREFTYPE half = 0;
  ITypeInfo *interfaceHalf = nullptr;
  // Index -1 asks a dual interface for its other half. That half answers -1 with this one again,
  // so the two call each other until the depth limit stops them.
  if (info->GetRefTypeOfImplType(static_cast<UINT>(-1), &half) == S_OK &&
      info->GetRefTypeInfo(half, &interfaceHalf) == S_OK) {
    WalkTypeInfo(interfaceHalf, depth + 1);
    interfaceHalf->Release();
  }
  // MEMBERID_NIL asks for the documentation of the type itself.
  WalkMember(info, MEMBERID_NIL);
  info->ReleaseTypeAttr(attr);
}

inline void WalkLibrary(ITypeLib *library) {
  TLIBATTR *attr = nullptr;
  if (library->GetLibAttr(&attr) == S_OK) library->ReleaseTLibAttr(attr);
  BSTR name = nullptr, doc = nullptr, file = nullptr;
  if (library->GetDocumentation(-1, &name, &doc, nullptr, &file) == S_OK) FreeTexts(name, doc, file);
  for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
    ITypeInfo *info = nullptr;
    if (library->GetTypeInfo(i, &info) != S_OK) continue;
    WalkTypeInfo(info);
    info->Release();
  }
}

}  // namespace typelib_walk
