// The host's hook loader inside a tested process, found through the process
// object's extension container and called by dispatch with fixed members.
#pragma once
#include <oaidl.h>

#include "qxcom/com_ptr.h"

namespace qxOpenApps {

// {381EEA29-7476-48C1-BEB1-F66C6FA8B99E}: the loader in the container.
inline constexpr GUID kHookLoaderExtension = {
    0x381EEA29, 0x7476, 0x48C1, {0xBE, 0xB1, 0xF6, 0x6C, 0x6F, 0xA8, 0xB9, 0x9E}};

// {31B0A848-ACBE-4675-94E4-D6DE052D1C09}: the loader under which Activate loads a hook library.
inline constexpr GUID kActivateLoader = {
    0x31B0A848, 0xACBE, 0x4675, {0x94, 0xE4, 0xD6, 0xDE, 0x05, 0x2D, 0x1C, 0x09}};
// {C9657614-62FE-4DDD-AD5F-6AB17BD0FB96}: the one of ActivateEx.
inline constexpr GUID kActivateExLoader = {
    0xC9657614, 0x62FE, 0x4DDD, {0xAD, 0x5F, 0x6A, 0xB1, 0x7B, 0xD0, 0xFB, 0x96}};

// Empty when the process has no container or no loader.
qx::com::ComPtr<IDispatch> FindHookLoader(IUnknown *process);

// LoadHookModule(loader GUID as text, hook library file name, empty).
HRESULT LoadHookModule(IDispatch *loader, REFGUID loaderId, const OLECHAR *hookFile);
// SetHookOption(key as text, value).
HRESULT SetHookOption(IDispatch *loader, REFGUID key, const VARIANT &value);

}  // namespace qxOpenApps
