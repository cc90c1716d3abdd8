/*
 * Keeps what callers hand over through COM and gives it back as lists. Registered groups,
 * described boolean settings and published values are each appended to a vector under that
 * object's own mutex. The list getters return a copy made under the same mutex, so a caller can
 * walk it while other threads keep adding. Nothing is merged: a GUID that comes in twice gives two
 * entries, in order of arrival.
 */
#include "host/projectsettings/project_settings.h"

#include <new>

#include "host/text/bstr_text.h"
#include "qxcom/result.h"
#include "qxidentifiers.h"

namespace qx::host {

SettingGroups::SettingGroups(std::shared_ptr<CallRecorder> recorder)
    : RecordedObject(std::move(recorder), "SettingGroups") {}

SettingGroups::~SettingGroups() {
  for (HBITMAP bitmap : bitmaps_) DeleteObject(bitmap);
}

std::vector<SettingGroup> SettingGroups::Groups() const {
  std::lock_guard guard(lock_);
  return groups_;
}

HRESULT SettingGroups::RegisterGroup(BSTR caption, BSTR name, GUID group, GUID parent, LONG helpContext,
                                     LONG groupHelpContext, HBITMAP bitmap) {
  Record(3, static_cast<const OLECHAR *>(caption), static_cast<const OLECHAR *>(name), group, parent,
         helpContext, groupHelpContext);
  std::lock_guard guard(lock_);
  // A null bitmap is accepted: the group is still added, with hasBitmap false, and the destructor
  // has no handle to delete for it.
  if (bitmap) bitmaps_.push_back(bitmap);
  groups_.push_back(
      {TextOf(caption), TextOf(name), group, parent, helpContext, groupHelpContext, bitmap != nullptr});
  return S_OK;
}

SettingsContainer::SettingsContainer(std::shared_ptr<CallRecorder> recorder)
    : RecordedObject(std::move(recorder), "SettingsContainer") {}

std::vector<BooleanSetting> SettingsContainer::Settings() const {
  std::lock_guard guard(lock_);
  return settings_;
}

HRESULT SettingsContainer::AddBooleanSetting(GUID kind, GUID setting, GUID group, BSTR name, BSTR caption,
                                             BSTR description, VARIANT_BOOL defaultValue) {
  Record(3, kind, setting, group, static_cast<const OLECHAR *>(name));
  std::lock_guard guard(lock_);
  // Comparing with VARIANT_FALSE makes every nonzero default count as true, so 1 works as well as
  // VARIANT_TRUE, which is -1.
  settings_.push_back({kind, setting, group, TextOf(name), TextOf(caption), TextOf(description),
                       defaultValue != VARIANT_FALSE});
  return S_OK;
}

ProjectSettings::ProjectSettings(std::shared_ptr<CallRecorder> recorder, const GUID &setting)
    : RecordedObject(std::move(recorder), "ProjectSettings"), setting_(setting) {}

HRESULT ProjectSettings::GetId(GUID *setting) {
  // Recording comes before the pointer check, so a call with a null pointer is recorded too.
  Record(3);
  QX_RETURN_E_POINTER_IF_NULL(setting);
  *setting = setting_;
  return S_OK;
}

SettingBroadcast::SettingBroadcast(std::shared_ptr<CallRecorder> recorder)
    : RecordedObject(std::move(recorder), "SettingBroadcast") {}

std::vector<PublishedSetting> SettingBroadcast::Published() const {
  std::lock_guard guard(lock_);
  return published_;
}

HRESULT SettingBroadcast::PublishSetting(GUID setting, VARIANT value) {
  Record(3, setting, value);
  std::lock_guard guard(lock_);
  published_.push_back({setting, qx::com::Variant(value)});
  return S_OK;
}

ProjectSettingServices InstallProjectSettings(Host &host) {
  auto groups = qx::com::MakeObject<SettingGroups>(host.Recorder());
  auto broadcast = qx::com::MakeObject<SettingBroadcast>(host.Recorder());
  // Both objects must exist before either is published, so a failed allocation leaves the host
  // with neither service.
  if (!groups || !broadcast) throw std::bad_alloc();
  host.AddService(__uuidof(IqxSettingGroups), groups.Query<IUnknown>());
  host.AddService(qx::contract::kSettingBroadcastService, broadcast.Query<IUnknown>());
  // The local pointers let go on return; the references stay valid because the host holds the
  // services.
  return {*groups.Get(), *broadcast.Get()};
}

}  // namespace qx::host
