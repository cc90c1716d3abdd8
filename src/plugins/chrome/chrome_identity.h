// The identity values of the Chrome plug-in.
#pragma once
#include <windows.h>

#include "plugins/hookloading/recognition_error_kinds.h"
#include "plugins/hookloading/type_description.h"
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
  using Icon = CallersTypeIcon<kTypeIconBitmap>;
};

// The kinds of recognition notification of Chrome's browser side.
struct RecognitionErrors {
  static constexpr RecognitionErrorKinds::Text kErrorKinds[] = {
      {{0x2E3D2518, 0xA623, 0x4853, {0x97, 0x80, 0x00, 0xC8, 0x38, 0x79, 0xC4, 0x8A}},
       OLESTR("Show the 'Quorvix Chrome Extension Is Not Installed or Is Disabled' message"),
       OLESTR("Specifies whether Quorvix will display a notification when you try to access a web page in "
              "Chrome when the Quorvix Extension is not enabled.")},
      // The two blanks after "try to" are the host's text.
      {{0x23FFEED6, 0x422D, 0x4434, {0x95, 0x8E, 0x79, 0xDD, 0x72, 0x6D, 0x9D, 0x50}},
       OLESTR("Show notifications on Chrome command-line switches"),
       OLESTR("Specifies whether Quorvix will display a notification when you try to  access a web page in "
              "Chrome that was launched with or without significant command-line switches.")},
  };
};

}  // namespace qxOpenApps::chrome
