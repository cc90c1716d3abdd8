/*
 * Handles the Boolean project setting that extends the Silverlight object tree. One function
 * describes it to the host, with the group it appears in, and another recognises it by its id.
 * Apply ties reading to publishing: it reads the current value from the host's options and
 * broadcasts it when it differs from the one kept in forwarded_.
 */
#include "plugins/silverlight/extended_tree_setting.h"

#include <oleauto.h>

#include "entry/open_apps_module.h"
#include "entry/services/host_service_cache.h"
#include "entry/services/option_reader.h"
#include "host_project_settings.h"
#include "qxcom/bstr.h"
#include "qxidentifiers.h"

namespace qxOpenApps::silverlight {
namespace {

using qx::com::Bstr;
using qx::com::ComPtr;

// {362A8EE5-675E-43A9-869D-06ECE80B0CB4}: the kind of project setting.
constexpr GUID kSettingKind = {0x362A8EE5, 0x675E, 0x43A9, {0x86, 0x9D, 0x06, 0xEC, 0xE8, 0x0B, 0x0C, 0xB4}};
// {233D07BB-09B6-4E80-9F11-0A1CADF69C2B}
constexpr GUID kGroup = {0x233D07BB, 0x09B6, 0x4E80, {0x9F, 0x11, 0x0A, 0x1C, 0xAD, 0xF6, 0x9C, 0x2B}};
// {44B9A6D6-D936-488E-916F-7232B07C89AB}: where the group is placed.
constexpr GUID kGroupParent = {0x44B9A6D6, 0xD936, 0x488E, {0x91, 0x6F, 0x72, 0x32, 0xB0, 0x7C, 0x89, 0xAB}};
constexpr LONG kHelpContext = 6388;
constexpr LONG kGroupHelpContext = 6389;
constexpr WORD kGroupBitmap = 201;

// Both sides must be VT_BOOL, so two empty variants do not count as the same.
bool SameBoolean(const VARIANT &a, const VARIANT &b) {
  return a.vt == VT_BOOL && b.vt == VT_BOOL && a.boolVal == b.boolVal;
}

}  // namespace

// The result is a VT_BOOL on every path. A stored integer 5 converts to true, while a missing
// option, or a text that cannot be converted, gives false, which is also the default the setting
// is described with.
qx::com::Variant ReadExtendedTreeSetting(IUnknown *root) {
  const qx::com::Variant read = ReadHostOption(root, kExtendedTreeSetting);
  qx::com::Variant value;
  if (read.vt == VT_EMPTY || FAILED(VariantChangeType(value.Out(), &read, 0, VT_BOOL)))
    return qx::com::Variant::Bool(false);
  return value;
}

void DescribeExtendedTreeSetting(IUnknown *root, IUnknown *container) {
  // The group is registered before the setting that refers to it through kGroup. When the service
  // is missing only this step is skipped, and the setting is still added below.
  if (auto groups = RequestHostService(root, __uuidof(IqxSettingGroups)).Query<IqxSettingGroups>()) {
    const HBITMAP bitmap =
        LoadBitmapW(CqxOpenAppsModule::Instance().ModuleInstance(), MAKEINTRESOURCEW(kGroupBitmap));
    (void)groups->RegisterGroup(Bstr(OLESTR("Silverlight")).Get(), Bstr(OLESTR("Silverlight")).Get(), kGroup,
                                kGroupParent, kHelpContext, kGroupHelpContext, bitmap);
  }
  auto settings = ComPtr<IUnknown>(container).Query<IqxSettingsContainer>();
  // Without a container that takes settings there is nowhere to add the setting, although the
  // group may already have been registered.
  if (!settings) return;
  (void)settings->AddBooleanSetting(
      kSettingKind, kExtendedTreeSetting, kGroup,
      Bstr(OLESTR("AgOpenApp_ExtendedSilverlightObjectTree")).Get(),
      Bstr(OLESTR("Extended Silverlight object tree")).Get(),
      Bstr(OLESTR(
               "If the setting is enabled, the object tree includes all the Silverlight objects inherited "
               "from "
               "the System.Windows.Controls.Control class. If the setting is disabled (default), the object "
               "tree contains only those objects which the test engine considers as important."))
          .Get(),
      VARIANT_FALSE);
}

// An object that does not support the interface or cannot give its id is simply not this setting,
// so callers can pass whatever settings object the host hands them.
bool IsExtendedTreeSetting(IUnknown *settings) {
  auto object = ComPtr<IUnknown>(settings).Query<IqxProjectSettings>();
  GUID id = GUID_NULL;
  return object && SUCCEEDED(object->GetId(&id)) && id == kExtendedTreeSetting;
}

void ExtendedTreeBroadcast::Apply(IUnknown *root) {
  // The value comes from the host's options and not from the notification, so Apply needs nothing
  // but the root and can serve both attaching and changing.
  qx::com::Variant value = ReadExtendedTreeSetting(root);
  // Repeated notifications stop here. When the value goes from false to true it is published once,
  // and a second call that still reads true returns without a broadcast.
  if (SameBoolean(value, forwarded_)) return;
  forwarded_ = value;
  auto broadcast =
      RequestHostService(root, qx::contract::kSettingBroadcastService).Query<IqxSettingBroadcast>();
  if (broadcast) (void)broadcast->PublishSetting(kExtendedTreeSetting, value);
}

}  // namespace qxOpenApps::silverlight
