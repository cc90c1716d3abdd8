// A host with processes and a recorder, and a browser plug-in object made by
// its factory; every object gone when the test ends.
#pragma once
#include <gmock/gmock.h>

#include "host/processes/processes_service.h"
#include "host/recording/recorder_service.h"
#include "host/text/guid_text.h"
#include "host_test.h"
#include "qxregistrator.h"

namespace qx::host::testing {

template <HRESULT (*Create)(IrzBasePlugin **)>
class PluginTest : public HostTest {
 protected:
  void SetUp() override { ASSERT_EQ(S_OK, Create(plugin_.ReleaseAndGetAddressOf())); }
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

// The path the system has registered for version 1.0 of a type library;
// empty when it has none.
inline qx::com::WString RegisteredTypeLibraryPath(const qx::com::WString &libraryId) {
  HKEY key = nullptr;
  const qx::com::WString name = OLESTR("TypeLib\\") + libraryId + OLESTR("\\1.0\\0\\win32");
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
  OLECHAR path[MAX_PATH] = {};
  DWORD size = sizeof path - sizeof(OLECHAR);
  RegQueryValueExW(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE *>(path), &size);
  RegCloseKey(key);
  return path;
}

}  // namespace qx::host::testing
