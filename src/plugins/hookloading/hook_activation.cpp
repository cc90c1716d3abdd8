#include "plugins/hookloading/hook_activation.h"

#include "plugins/hookloading/hook_loader.h"

namespace qxOpenApps {

HRESULT ActivateHook(IUnknown *root, IUnknown *process, std::span<const ForwardedOption> options,
                     const HookLibrary &hook) {
  qx::com::ComPtr<IDispatch> loader = FindHookLoader(process);
  if (!loader) return S_OK;
  ForwardOptions(root, loader.Get(), options);
  return LoadHookModule(loader.Get(), hook.loaderId, hook.file);
}

}  // namespace qxOpenApps
