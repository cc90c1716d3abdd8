// mingw-w64 declares the source of these functions without const, unlike the
// Windows SDK, whose documented signatures the code is written to; these
// overloads take what the SDK takes.
#pragma once

inline HRESULT VariantCopy(VARIANTARG *destination, const VARIANTARG *source) {
  return VariantCopy(destination, const_cast<VARIANTARG *>(source));
}
inline HRESULT VariantCopyInd(VARIANT *destination, const VARIANTARG *source) {
  return VariantCopyInd(destination, const_cast<VARIANTARG *>(source));
}
inline HRESULT VariantChangeType(VARIANTARG *destination, const VARIANTARG *source, USHORT flags,
                                 VARTYPE type) {
  return VariantChangeType(destination, const_cast<VARIANTARG *>(source), flags, type);
}
inline HRESULT VariantChangeTypeEx(VARIANTARG *destination, const VARIANTARG *source, LCID locale,
                                   USHORT flags, VARTYPE type) {
  return VariantChangeTypeEx(destination, const_cast<VARIANTARG *>(source), locale, flags, type);
}
inline HRESULT RegisterTypeLib(ITypeLib *library, const OLECHAR *fullPath, const OLECHAR *helpFolder) {
  return RegisterTypeLib(library, const_cast<OLECHAR *>(fullPath), const_cast<OLECHAR *>(helpFolder));
}
