// The host's hook loader inside a tested process, found through the process
// object's extension container and called by dispatch with fixed members.
#pragma once
#include <oaidl.h>

#include "qxcom/com_ptr.h"

namespace qxOpenApps {

// {381EEA29-7476-48C1-BEB1-F66C6FA8B99E}: the loader in the container.
inline constexpr GUID kHookLoaderExtension = {
    0x381EEA29, 0x7476, 0x48C1, {0xBE, 0xB1, 0xF6, 0x6C, 0x6F, 0xA8, 0xB9, 0x9E}};

// Empty when the process has no container or no loader.
qx::com::ComPtr<IDispatch> FindHookLoader(IUnknown *process);

// LoadHookModule(loader GUID as text, hook library file name, empty).
HRESULT LoadHookModule(IDispatch *loader, REFGUID loaderId, const OLECHAR *hookFile);
// SetHookOption(key as text, value).
HRESULT SetHookOption(IDispatch *loader, REFGUID key, const VARIANT &value);

}  // namespace qxOpenApps
