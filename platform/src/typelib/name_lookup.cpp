/*
 * Resolves a member name and the names of its parameters to ids, ignoring case. LookUpNames tries
 * functions first, through a hash search over type.nameKeys, and scans the variables only if no
 * function matches. The keys must be sorted by NameHash, or the binary search misses names.
 */
#include "typelib/name_lookup.h"

#include <algorithm>

#include "kernel/text_case.h"

namespace qx::platform::typelib {

namespace {
std::u16string_view NameOf(LPOLESTR name) { return name ? std::u16string_view(name) : std::u16string_view(); }

// The first function of the lookup order with this name.
const FuncModel *FunctionNamed(const TypeModel &type, std::u16string_view name) {
  const std::uint32_t hash = NameHash(name);
  auto key = std::lower_bound(type.nameKeys.begin(), type.nameKeys.end(), hash,
                              [](const TypeModel::NameKey &k, std::uint32_t h) { return k.hash < h; });
  // Different names can share a hash, so the text decides; among equal names the earliest key
  // wins.
  for (; key != type.nameKeys.end() && key->hash == hash; ++key)
    if (EqualIgnoringCase(key->func->name, name)) return key->func;
  return nullptr;
}

MEMBERID ParamIndex(const FuncModel &func, std::u16string_view name) {
  // A parameter's id is its position. Empty names are refused, since they would match unnamed
  // parameters.
  for (std::size_t i = 0; i < func.paramNames.size(); ++i)
    if (!name.empty() && EqualIgnoringCase(func.paramNames[i], name)) return static_cast<MEMBERID>(i);
  return DISPID_UNKNOWN;
}
}  // namespace

std::uint32_t NameHash(std::u16string_view name) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  // Folding case first gives "Name" and "NAME" one hash, as the case-blind comparison requires.
  for (char16_t c : name) hash = (hash ^ LowerCaseChar(c)) * 16777619u;
  return hash;
}

HRESULT LookUpNames(const TypeModel &type, LPOLESTR *names, UINT count, MEMBERID *memids) {
  if (!names || !memids) return E_INVALIDARG;
  if (count == 0) return S_OK;
  for (UINT i = 0; i < count; ++i) memids[i] = DISPID_UNKNOWN;

  const std::u16string_view member = NameOf(names[0]);
  const FuncModel *func = FunctionNamed(type, member);
  if (func) {
    memids[0] = func->desc.memid;
  } else if (!member.empty()) {
    for (const VarModel &var : type.vars)
      if (EqualIgnoringCase(var.name, member)) {
        memids[0] = var.desc.memid;
        break;
      }
  }
  if (memids[0] == DISPID_UNKNOWN) return DISP_E_UNKNOWNNAME;

  HRESULT result = S_OK;
  for (UINT i = 1; i < count; ++i) {
    // A variable has no parameters, so further names stay unknown and the call fails, though
    // memids[0] remains filled.
    if (func) memids[i] = ParamIndex(*func, NameOf(names[i]));
    if (memids[i] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
  }
  return result;
}

}  // namespace qx::platform::typelib
