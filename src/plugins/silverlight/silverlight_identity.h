// The identity values of the Silverlight plug-in.
#pragma once
#include <windows.h>

#include "plugins/hookloading/recognition_error_kinds.h"
#include "plugins/hookloading/type_description.h"

namespace qxOpenApps::silverlight {

// {21B62B88-0691-4376-AAFD-79FF11DD56DF}
inline constexpr GUID kPluginKey = {
    0x21B62B88, 0x0691, 0x4376, {0xAA, 0xFD, 0x79, 0xFF, 0x11, 0xDD, 0x56, 0xDF}};
// {716200DB-CE5E-4E45-A405-B22EA6BBDDA8}: the plug-in whose processes this one works in.
inline constexpr GUID kDependency = {
    0x716200DB, 0xCE5E, 0x4E45, {0xA4, 0x05, 0xB2, 0x2E, 0xA6, 0xBB, 0xDD, 0xA8}};
// {27E14541-7192-42B9-BC94-987E5B858142}
inline constexpr GUID kOpenAppType = {
    0x27E14541, 0x7192, 0x42B9, {0xBC, 0x94, 0x98, 0x7E, 0x5B, 0x85, 0x81, 0x42}};
// {85B7275D-2E99-4A15-8D21-821BCA3D04A1}: the browser objects Silverlight applications are found under.
inline constexpr GUID kBrowserObjectType = {
    0x85B7275D, 0x2E99, 0x4A15, {0x8D, 0x21, 0x82, 0x1B, 0xCA, 0x3D, 0x04, 0xA1}};

// The hook options passed on activation besides the extended-tree setting.
// {2CCDB3F0-3E9F-479E-A00A-010218F8048E}
inline constexpr GUID kHitTestOptionA = {
    0x2CCDB3F0, 0x3E9F, 0x479E, {0xA0, 0x0A, 0x01, 0x02, 0x18, 0xF8, 0x04, 0x8E}};
// {244EA3B4-8F0F-46D8-BBDD-77EBAF5FFD40}
inline constexpr GUID kHitTestOptionB = {
    0x244EA3B4, 0x8F0F, 0x46D8, {0xBB, 0xDD, 0x77, 0xEB, 0xAF, 0x5F, 0xFD, 0x40}};

inline constexpr const OLECHAR *kNativeObjectProperty = OLESTR("NativeSlObject");
inline constexpr const OLECHAR *kHookFile = OLESTR("qxAgHook.dll");
inline constexpr const OLECHAR *kAppSideModuleFile = OLESTR("qxAgHttpHelper.dll");
inline constexpr const OLECHAR *kBrowserModule = OLESTR("iexplore.exe");
inline constexpr LONG kTypeFlags = 4096;
inline constexpr WORD kTypeIconBitmap = 202;

// The open-application type as the plug-in describes it; its setting starts
// as its flags.
struct TypeIdentity {
  static constexpr GUID kType = kOpenAppType;
  static constexpr const OLECHAR *kNativeObjectProperty = silverlight::kNativeObjectProperty;
  static constexpr LONG kFlags = kTypeFlags;
  static constexpr LONG kInitialSetting = kTypeFlags;
  using Icon = CallersTypeIcon<kTypeIconBitmap>;
};

// The kinds of recognition notification of the Silverlight side.
struct RecognitionErrors {
  static constexpr RecognitionErrorKinds::Text kErrorKinds[] = {
      {{0x2C8D644B, 0xFACC, 0x4C6C, {0xAF, 0x7F, 0x0F, 0xAC, 0xB5, 0x42, 0xF9, 0x4A}},
       OLESTR("Show the 'Silverlight Application Was Not Properly Prepared for Testing' message"),
       OLESTR("Specifies whether Quorvix will display a notification when you try to test a Silverlight "
              "application that was not properly prepared with the qxAgPatcher utility.")},
      {{0x2556EDD7, 0x481F, 0x4133, {0x8B, 0x91, 0xEF, 0x91, 0xF2, 0x99, 0x33, 0x5B}},
       OLESTR("Show the 'Silverlight Application Was Processed by Unsupported Version of qxAgPatcher' "
              "message"),
       OLESTR("Specifies whether Quorvix will display a notification when you try to test a Silverlight "
              "application that was processed by an unsupported version of the qxAgPatcher utility.")},
      {{0x253739AA, 0x84C4, 0x4A6F, {0xBA, 0xC3, 0x45, 0xA8, 0x37, 0x8F, 0x92, 0x52}},
       OLESTR("Show the 'Partially Supported Silverlight Version' message"),
       OLESTR("Specifies whether Quorvix will display a notification when you try to test a Silverlight "
              "application and the Silverlight version installed on the computer is partially supported by "
              "Quorvix.")},
      {{0x245DFC6B, 0x33AF, 0x4603, {0x96, 0x32, 0xBB, 0x04, 0x0C, 0xAF, 0x58, 0xDA}},
       OLESTR("Show the 'Unsupported Silverlight Version' message"),
       OLESTR("Specifies whether Quorvix will display a notification when you try to test a Silverlight "
              "application on a computer where an unsupported version of Silverlight is installed.")},
  };
};

}  // namespace qxOpenApps::silverlight
