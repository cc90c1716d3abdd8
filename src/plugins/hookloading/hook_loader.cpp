/*
 * Reaches the hook loader of a process and calls it through IDispatch. FindHookLoader goes from
 * the process object through its extension container to the loader. The two request functions pack
 * their arguments as variants for CallMethod, which invokes a fixed member number without looking
 * up a name.
 */
#include "plugins/hookloading/hook_loader.h"

#include <oleauto.h>

#include <array>

#include "host_processes.h"
#include "qxcom/variant.h"

namespace qxOpenApps {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;

constexpr DISPID kLoadHookModule = 0x09000001;
constexpr DISPID kSetHookOption = 0x09000002;

Variant GuidText(REFGUID id) {
  // A GUID in braces takes 38 characters and a terminating null, so 40 are enough.
  OLECHAR text[40] = {};
  StringFromGUID2(id, text, 40);
  return Variant::Text(text);
}

// A method call with the arguments in call order.
template <size_t N>
HRESULT CallMethod(IDispatch *loader, DISPID member, std::array<Variant, N> &arguments) {
  if (!loader) return E_POINTER;
  // Invoke expects the last argument first, so key and value go out as value, key. These are plain
  // copies that own nothing; the caller's array keeps the strings alive during the call.
  std::array<VARIANTARG, N> reversed;
  for (size_t i = 0; i < N; ++i) reversed[i] = arguments[N - 1 - i];
  DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(N), 0};
  Variant result;
  return loader->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, result.Out(),
                        nullptr, nullptr);
}

}  // namespace

ComPtr<IDispatch> FindHookLoader(IUnknown *process) {
  ComPtr<IqxProcess> processObject = ComPtr<IUnknown>(process).Query<IqxProcess>();
  ComPtr<IqxExtensionContainer> container;
  VARIANT_BOOL present = VARIANT_FALSE;
  // A successful call can still report that there is no container, so the result, the flag and the
  // pointer are all tested.
  if (!processObject || FAILED(processObject->GetExtensions(container.ReleaseAndGetAddressOf(), &present)) ||
      !present || !container) {
    return nullptr;
  }
  ComPtr<IUnknown> loader;
  VARIANT_BOOL found = VARIANT_FALSE;
  if (FAILED(container->GetExtension(kHookLoaderExtension, loader.ReleaseAndGetAddressOf(), &found)) ||
      !found || !loader) {
    return nullptr;
  }
  return loader.Query<IDispatch>();
}

HRESULT LoadHookModule(IDispatch *loader, REFGUID loaderId, const OLECHAR *hookFile) {
  std::array<Variant, 3> arguments{GuidText(loaderId), Variant::Text(hookFile), Variant()};
  return CallMethod(loader, kLoadHookModule, arguments);
}

HRESULT SetHookOption(IDispatch *loader, REFGUID key, const VARIANT &value) {
  std::array<Variant, 2> arguments{GuidText(key), Variant(value)};
  return CallMethod(loader, kSetHookOption, arguments);
}

}  // namespace qxOpenApps
