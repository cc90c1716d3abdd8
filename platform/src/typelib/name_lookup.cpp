#include "typelib/name_lookup.h"

#include "kernel/text_case.h"

namespace qx::platform::typelib {

namespace {
std::u16string_view NameOf(LPOLESTR name) { return name ? std::u16string_view(name) : std::u16string_view(); }

MEMBERID ParamIndex(const FuncModel &func, std::u16string_view name) {
  for (std::size_t i = 0; i < func.paramNames.size(); ++i)
    if (!name.empty() && EqualIgnoringCase(func.paramNames[i], name)) return static_cast<MEMBERID>(i);
  return DISPID_UNKNOWN;
}
}  // namespace

HRESULT LookUpNames(const MemberScope &scope, const TypeModel &type, LPOLESTR *names, UINT count,
                    MEMBERID *memids) {
  if (!names || !memids) return E_INVALIDARG;
  if (count == 0) return S_OK;
  for (UINT i = 0; i < count; ++i) memids[i] = DISPID_UNKNOWN;

  const std::u16string_view member = NameOf(names[0]);
  const FuncModel *func = scope.FindFunction(
      [&](const FuncModel &f, const FUNCDESC &) { return EqualIgnoringCase(f.name, member); });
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
    if (func) memids[i] = ParamIndex(*func, NameOf(names[i]));
    if (memids[i] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
  }
  return result;
}

}  // namespace qx::platform::typelib
