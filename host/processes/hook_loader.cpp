/*
 * Stands in for a hook loader by validating each dispatch call, copying its arguments and keeping
 * the copy, then writing it to the record of calls. A mutex guards the kept list, and readers
 * receive copies of it. A call that fails validation returns its error before anything is kept or
 * recorded.
 */
#include "host/processes/hook_loader.h"

namespace qx::host {

using qx::com::Variant;

HookLoader::HookLoader(std::shared_ptr<CallRecorder> recorder, std::string process)
    : RecordedObject(std::move(recorder), "HookLoader", std::move(process)) {}

HRESULT HookLoader::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                           EXCEPINFO *, UINT *) {
  const char *name = member == kLoadHookModule  ? "LoadHookModule"
                     : member == kSetHookOption ? "SetHookOption"
                                                : nullptr;
  if (!name) return DISP_E_MEMBERNOTFOUND;
  if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
  if (!params || params->cNamedArgs != 0) return DISP_E_NONAMEDARGS;
  const UINT expected = member == kLoadHookModule ? 3 : 2;
  if (params->cArgs != expected) return DISP_E_BADPARAMCOUNT;
  HookLoaderCall call{name, {}};
  // Dispatch arguments come last first.
  for (UINT i = params->cArgs; i-- > 0;) {
    Variant copy;
    if (FAILED(VariantCopy(copy.Out(), &params->rgvarg[i]))) return E_OUTOFMEMORY;
    call.arguments.push_back(std::move(copy));
  }
  {
    std::lock_guard guard(lock_);
    // Stored as a copy, not moved, because the arguments are still needed for the record below.
    calls_.push_back(call);
  }
  if (call.arguments.size() == 3) {
    Record(member, call.arguments[0], call.arguments[1], call.arguments[2]);
  } else {
    Record(member, call.arguments[0], call.arguments[1]);
  }
  // The result is initialised, not cleared, so whatever it held before is not read or freed.
  if (result) VariantInit(result);
  return member == kLoadHookModule ? loadAnswer_ : S_OK;
}

std::vector<HookLoaderCall> HookLoader::Calls() const {
  std::lock_guard guard(lock_);
  return calls_;
}

std::vector<std::string> HookLoader::CallTexts() const {
  std::vector<std::string> texts;
  // Calls returns a copy taken under the lock, so the texts are built without holding it.
  for (const HookLoaderCall &call : Calls()) {
    std::string text = call.member + "(";
    for (size_t i = 0; i < call.arguments.size(); ++i)
      text += (i ? ", " : "") + ArgumentText(call.arguments[i]);
    texts.push_back(text + ")");
  }
  return texts;
}

}  // namespace qx::host
