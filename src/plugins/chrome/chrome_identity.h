// The identity values of the Chrome plug-in.
#pragma once
#include <windows.h>

#include "plugins/hookloading/hook_activation.h"
#include "qxidentifiers.h"

namespace qxOpenApps::chrome {

// {28DCA61D-BA37-4E2B-ADB4-A643925CAFAF}
inline constexpr GUID kPluginKey = {
    0x28DCA61D, 0xBA37, 0x4E2B, {0xAD, 0xB4, 0xA6, 0x43, 0x92, 0x5C, 0xAF, 0xAF}};
inline constexpr GUID kOpenAppType = qx::contract::kChromeType;
// The controls node builder's key.
// {3A5CD025-5A41-4847-AC71-26045FE557F1}
inline constexpr GUID kControlsBuilderKey = {
    0x3A5CD025, 0x5A41, 0x4847, {0xAC, 0x71, 0x26, 0x04, 0x5F, 0xE5, 0x57, 0xF1}};
inline constexpr GUID kActivateLoader = kActivateLoaderId;
inline constexpr GUID kActivateExLoader = kActivateExLoaderId;

inline constexpr const OLECHAR *kNativeObjectProperty = OLESTR("NativeChromeObject");
inline constexpr const OLECHAR *kBrowserModule = OLESTR("chrome.exe");
inline constexpr const OLECHAR *kHookFile = OLESTR("qxCrHook.dll");
inline constexpr WORD kTypeIconBitmap = 401;

// The open-application type as the plug-in describes it.
struct TypeIdentity {
  static constexpr GUID kType = kOpenAppType;
  static constexpr const OLECHAR *kNativeObjectProperty = chrome::kNativeObjectProperty;
  static constexpr LONG kFlags = 0;
  static constexpr LONG kInitialSetting = 0;
  static constexpr WORD kIconBitmap = kTypeIconBitmap;
};

}  // namespace qxOpenApps::chrome
