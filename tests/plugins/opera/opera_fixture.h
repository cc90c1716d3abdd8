// A host with processes and a recorder, and an Opera plug-in object made by
// its factory; every object gone when the test ends.
#pragma once
#include <gmock/gmock.h>

#include "host/processes/processes_service.h"
#include "host/recording/recorder_service.h"
#include "host/text/guid_text.h"
#include "host_test.h"
#include "plugins/opera/opera_open_app_plugin.h"

namespace qx::host::testing {

inline const GUID kOperaKey = ParseGuid("{ED3D2856-04A9-4415-A2D9-76CAA98125BF}").value();
inline const GUID kOperaType = ParseGuid("{B5284B8B-C248-4863-8E7E-DA3079780D42}").value();

class OperaPluginTest : public HostTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(S_OK, qxOpenApps::CqxOperaOpenAppPlugin::Create(plugin_.ReleaseAndGetAddressOf()));
  }
  void TearDown() override {
    if (initialized_) {
      EXPECT_EQ(S_OK, plugin_->Finalize());
    }
    plugin_.Reset();
    HostTest::TearDown();
  }

  void Initialize() {
    ASSERT_EQ(S_OK, plugin_->Initialize(host().Root()));
    initialized_ = true;
  }
  void Finalize() {
    EXPECT_EQ(S_OK, plugin_->Finalize());
    initialized_ = false;
  }
  template <typename I>
  ComPtr<I> As() {
    return plugin_.Query<I>();
  }
  ProcessObject &AddProcess(std::vector<ModuleFile> modules, bool hookLoader = true) {
    return processes_->AddProcess({"browser", std::move(modules), true, hookLoader});
  }

  ProcessesService *processes_ = &InstallProcesses(host());
  RecorderService *recorder_ = &InstallRecorder(host());
  ComPtr<IrzBasePlugin> plugin_;
  bool initialized_ = false;
};

}  // namespace qx::host::testing
