// The host's project settings as plug-ins contribute and follow them: the
// groups registered with the host, the container a plug-in describes its
// settings to, the settings object an update names, and the broadcast that
// passes a changed value on to the running applications. The values are
// options of the host's option store, by setting GUID.
#pragma once
#include <mutex>
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host/host.h"
#include "host_project_settings_impl.h"
#include "qxcom/object.h"
#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qx::host {

struct SettingGroup {
  qx::com::WString caption;
  qx::com::WString name;
  GUID group;
  GUID parent;
  LONG helpContext;
  LONG groupHelpContext;
  bool hasBitmap;
};

class SettingGroups : public qx::com::ComObject<qx::com::MultiThreaded, IqxSettingGroupsImpl<SettingGroups>>,
                      public RecordedObject {
 public:
  explicit SettingGroups(std::shared_ptr<CallRecorder> recorder);
  ~SettingGroups() override;

  std::vector<SettingGroup> Groups() const;

  // The host keeps the bitmap (and frees it with the service).
  HRESULT STDMETHODCALLTYPE RegisterGroup(BSTR caption, BSTR name, GUID group, GUID parent, LONG helpContext,
                                          LONG groupHelpContext, HBITMAP bitmap) override;

 private:
  mutable std::mutex lock_;
  std::vector<SettingGroup> groups_;
  std::vector<HBITMAP> bitmaps_;
};

struct BooleanSetting {
  GUID kind;
  GUID setting;
  GUID group;
  qx::com::WString name;
  qx::com::WString caption;
  qx::com::WString description;
  bool defaultValue;
};

// What DescribeSettings receives.
class SettingsContainer
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxSettingsContainerImpl<SettingsContainer>>,
      public RecordedObject {
 public:
  explicit SettingsContainer(std::shared_ptr<CallRecorder> recorder);

  std::vector<BooleanSetting> Settings() const;

  HRESULT STDMETHODCALLTYPE AddBooleanSetting(GUID kind, GUID setting, GUID group, BSTR name, BSTR caption,
                                              BSTR description, VARIANT_BOOL defaultValue) override;

 private:
  mutable std::mutex lock_;
  std::vector<BooleanSetting> settings_;
};

// The settings object of one setting, as updates and attachments name it.
class ProjectSettings
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxProjectSettingsImpl<ProjectSettings>>,
      public RecordedObject {
 public:
  ProjectSettings(std::shared_ptr<CallRecorder> recorder, const GUID &setting);

  HRESULT STDMETHODCALLTYPE GetId(GUID *setting) override;

 private:
  const GUID setting_;
};

struct PublishedSetting {
  GUID setting;
  qx::com::Variant value;
};

class SettingBroadcast
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxSettingBroadcastImpl<SettingBroadcast>>,
      public RecordedObject {
 public:
  explicit SettingBroadcast(std::shared_ptr<CallRecorder> recorder);

  std::vector<PublishedSetting> Published() const;

  HRESULT STDMETHODCALLTYPE PublishSetting(GUID setting, VARIANT value) override;

 private:
  mutable std::mutex lock_;
  std::vector<PublishedSetting> published_;
};

struct ProjectSettingServices {
  SettingGroups &groups;
  SettingBroadcast &broadcast;
};

// The group service and the broadcast, published on the host's root, which
// keeps them. Throws std::bad_alloc.
ProjectSettingServices InstallProjectSettings(Host &host);

}  // namespace qx::host
