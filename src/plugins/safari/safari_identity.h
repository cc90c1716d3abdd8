// The identity values of the Safari plug-in.
#pragma once
#include <windows.h>

#include "plugins/hookloading/recognition_error_kinds.h"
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

// The kinds of recognition notification of Safari's browser side; the
// first description writes "extension" in lower case, the host's text.
struct RecognitionErrors {
  static constexpr RecognitionErrorKinds::Text kErrorKinds[] = {
      {{0x050A1B71, 0x4D41, 0x48D7, {0xA6, 0x77, 0x53, 0xBD, 0xB6, 0x63, 0x7B, 0x26}},
       OLESTR("Show the 'Unable to install Quorvix Safari Extension' message"),
       OLESTR(
           "Specifies whether Quorvix will notify you when Quorvix Safari extension cannot be installed and "
           "you need to reinstall Quorvix and/or Safari.")},
      {{0x28A1B1BB, 0xFF15, 0x46AA, {0xAB, 0x2C, 0x59, 0x81, 0x63, 0xC6, 0x9E, 0x53}},
       OLESTR(
           "Show the 'Quorvix Safari Extension has been installed and you need to restart Safari' message"),
       OLESTR("Specifies whether Quorvix will ask you to restart Safari after Quorvix Safari Extension is "
              "installed.")},
      {{0x09718FAF, 0xD6B9, 0x445A, {0x80, 0x0A, 0xA1, 0x93, 0x76, 0x90, 0x3B, 0x5F}},
       OLESTR("Show the 'Quorvix Safari Extension has been enabled and you need to restart Safari' message"),
       OLESTR(
           "Specifies whether Quorvix will ask you to restart Safari after Quorvix Safari Extension has been "
           "enabled.")},
  };
};

}  // namespace qxOpenApps::safari
