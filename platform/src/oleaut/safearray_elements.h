// The elements of a safe array, copied and released by the kind its
// features name: automation strings, object references, variants or plain
// bytes.
#pragma once
#include <oleauto.h>

namespace qx::oleaut {

// Frees the strings, releases the objects and clears the variants held.
void ClearElements(SAFEARRAY *psa);
// Copies every element of `from` into the zeroed storage of `to`, which has
// the same shape.
HRESULT CopyElements(const SAFEARRAY &from, SAFEARRAY *to);

// Copies the element at `cell` into caller storage (a new string, a counted
// reference or a copied variant).
HRESULT ReadElement(const SAFEARRAY &psa, const void *cell, void *out);
// Replaces the element at `cell` by a copy of `value`: the string or
// interface pointer itself, or the address of any other value.
HRESULT WriteElement(const SAFEARRAY &psa, void *cell, const void *value);

}  // namespace qx::oleaut
