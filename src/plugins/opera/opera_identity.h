// The identity values of the Opera plug-in, which serves both of Opera's
// engines: Presto (up to version 12) and Chromium (from version 15).
#pragma once
#include <windows.h>

#include "qxidentifiers.h"

namespace qxOpenApps::opera {

// {ED3D2856-04A9-4415-A2D9-76CAA98125BF}
inline constexpr GUID kPluginKey = {
    0xED3D2856, 0x04A9, 0x4415, {0xA2, 0xD9, 0x76, 0xCA, 0xA9, 0x81, 0x25, 0xBF}};
// The type of both engines' pages, under which all three builders read
// their nodes.
inline constexpr GUID kOpenAppType = qx::contract::kOperaType;
// {FBA8BAB9-0EA4-4365-BA99-FDAC5B9BF90E}
inline constexpr GUID kPrestoControlsBuilderKey = {
    0xFBA8BAB9, 0x0EA4, 0x4365, {0xBA, 0x99, 0xFD, 0xAC, 0x5B, 0x9B, 0xF9, 0x0E}};
// {65C6F269-4518-4845-84EA-389453640F70}
inline constexpr GUID kChromiumControlsBuilderKey = {
    0x65C6F269, 0x4518, 0x4845, {0x84, 0xEA, 0x38, 0x94, 0x53, 0x64, 0x0F, 0x70}};
// {9BA5F3D8-6AFF-4DBB-93DC-0482555A230A}
inline constexpr GUID kChromiumPageDialogsBuilderKey = {
    0x9BA5F3D8, 0x6AFF, 0x4DBB, {0x93, 0xDC, 0x04, 0x82, 0x55, 0x5A, 0x23, 0x0A}};
// A switch of Opera's hook, forwarded after the web-testing options as a
// boolean under its own GUID.
// {0787AA13-4C49-418A-A688-B23BE9F226F4}
inline constexpr GUID kHookSwitchOption = {
    0x0787AA13, 0x4C49, 0x418A, {0xA6, 0x88, 0xB2, 0x3B, 0xE9, 0xF2, 0x26, 0xF4}};

inline constexpr const OLECHAR *kNativeObjectProperty = OLESTR("NativeOperaObject");
inline constexpr const OLECHAR *kPrestoHookFile = OLESTR("qxOperaHook.dll");
inline constexpr const OLECHAR *kChromiumHookFile = OLESTR("qxCrOperaHook.dll");
inline constexpr WORD kTypeIconBitmap = 403;
// The icon the host asks for by the name "PrestoOperaIcon".
inline constexpr const OLECHAR *kPrestoIconName = OLESTR("PrestoOperaIcon");
inline constexpr WORD kPrestoIconBitmap = 402;

// The open-application type as the plug-in describes it.
struct TypeIdentity {
  static constexpr GUID kType = kOpenAppType;
  static constexpr const OLECHAR *kNativeObjectProperty = opera::kNativeObjectProperty;
  static constexpr LONG kFlags = 0;
  static constexpr LONG kInitialSetting = 0;
  static constexpr WORD kIconBitmap = kTypeIconBitmap;
};

}  // namespace qxOpenApps::opera
