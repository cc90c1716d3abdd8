// The identity values of the Safari plug-in.
#pragma once
#include <windows.h>

#include "plugins/hookloading/type_description.h"
#include "qxidentifiers.h"

namespace qxOpenApps::safari {

// {ABB54B79-CA0C-4358-A167-47367FAE7755}
inline constexpr GUID kPluginKey = {
    0xABB54B79, 0xCA0C, 0x4358, {0xA1, 0x67, 0x47, 0x36, 0x7F, 0xAE, 0x77, 0x55}};
inline constexpr GUID kOpenAppType = qx::contract::kSafariType;
// {01C7845F-B614-432F-923E-3CAD4F82DC9E}
inline constexpr GUID kControlsBuilderKey = {
    0x01C7845F, 0xB614, 0x432F, {0x92, 0x3E, 0x3C, 0xAD, 0x4F, 0x82, 0xDC, 0x9E}};
// {87E19C17-AA27-404B-B487-918514ECAF0F}
inline constexpr GUID kPageDialogsBuilderKey = {
    0x87E19C17, 0xAA27, 0x404B, {0xB4, 0x87, 0x91, 0x85, 0x14, 0xEC, 0xAF, 0x0F}};

inline constexpr const OLECHAR *kNativeObjectProperty = OLESTR("NativeSafariObject");
// The browser process and its separate web-content process.
inline constexpr const OLECHAR *kBrowserModule = OLESTR("Safari.exe");
inline constexpr const OLECHAR *kWebContentModule = OLESTR("WebKit2WebProcess.exe");
inline constexpr const OLECHAR *kHookFile = OLESTR("qxSafariHook.dll");
inline constexpr OLECHAR kTypeIconBitmap[] = OLESTR("IDB_SAFARI_OBJECT");

// The open-application type as the plug-in describes it; its icon is its
// own, one bitmap for every request.
struct TypeIdentity {
  static constexpr GUID kType = kOpenAppType;
  static constexpr const OLECHAR *kNativeObjectProperty = safari::kNativeObjectProperty;
  static constexpr LONG kFlags = 0;
  static constexpr LONG kInitialSetting = 0;
  using Icon = KeptTypeIcon<kTypeIconBitmap>;
};

}  // namespace qxOpenApps::safari
