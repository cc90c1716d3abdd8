#include "typelib/name_lookup.h"

#include "kernel/text_case.h"

namespace qx::platform::typelib {

namespace {
bool SameName(const std::u16string &stored, LPOLESTR asked) {
  return asked && EqualIgnoringCase(stored, std::u16string_view(asked));
}

MEMBERID ParamIndex(const FuncModel &func, LPOLESTR name) {
  for (std::size_t i = 0; i < func.paramNames.size(); ++i)
    if (!func.paramNames[i].empty() && SameName(func.paramNames[i], name)) return static_cast<MEMBERID>(i);
  return DISPID_UNKNOWN;
}
}  // namespace

HRESULT LookUpNames(const MemberScope &scope, const TypeModel &type, LPOLESTR *names, UINT count,
                    MEMBERID *memids) {
  if (!names || !memids) return E_INVALIDARG;
  if (count == 0) return S_OK;
  for (UINT i = 0; i < count; ++i) memids[i] = DISPID_UNKNOWN;

  const FuncModel *func =
      scope.FindFunction([&](const FuncModel &f, const FUNCDESC &) { return SameName(f.name, names[0]); });
  if (func) {
    memids[0] = func->desc.memid;
  } else {
    for (const VarModel &var : type.vars)
      if (SameName(var.name, names[0])) {
        memids[0] = var.desc.memid;
        break;
      }
  }
  if (memids[0] == DISPID_UNKNOWN) return DISP_E_UNKNOWNNAME;

  HRESULT result = S_OK;
  for (UINT i = 1; i < count; ++i) {
    if (func) memids[i] = ParamIndex(*func, names[i]);
    if (memids[i] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
  }
  return result;
}

}  // namespace qx::platform::typelib
