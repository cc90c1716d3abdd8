// A host with processes, application-side modules and project settings, a
// product folder of the test's own (its Extensions folder and the tools
// folder the registry names), and a Silverlight plug-in made by its factory;
// every object, file, variable and registry value gone when the test ends.
#pragma once
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>

#include "host/appside/app_side_modules.h"
#include "host/processes/browser_processes.h"
#include "host/processes/processes_service.h"
#include "host/projectsettings/project_settings.h"
#include "host/text/guid_text.h"
#include "host_test.h"
#include "plugins/silverlight/ag_open_app_plugin.h"
#include "qxcom/utf8.h"
#include "qxcom/wstring.h"

namespace qx::host {
// gtest prints values with this.
inline void PrintTo(const ModuleValue &value, std::ostream *out) {
  *out << qx::com::ToUtf8(value.name) << "=\"" << qx::com::ToUtf8(value.text) << '"';
}
}  // namespace qx::host

namespace qx::host::testing {

inline const GUID kSilverlightKey = ParseGuid("{21B62B88-0691-4376-AAFD-79FF11DD56DF}").value();
inline const GUID kExtendedTree = ParseGuid("{2CD62A79-D569-43EA-A292-5B1D8A9C7684}").value();

// The product folder of one test: the product-path variable names it while
// the test runs, and the registry's "Product Path" when the test sets it.
class ProductFolder {
 public:
  ProductFolder();
  ~ProductFolder();
  ProductFolder(const ProductFolder &) = delete;
  ProductFolder &operator=(const ProductFolder &) = delete;

  const std::filesystem::path &Path() const { return root_; }
  // <product folder>\Extensions\qxAgHttpHelper.xml
  std::filesystem::path PatternsFile() const { return root_ / "Extensions" / "qxAgHttpHelper.xml"; }
  // <product folder>\Open Apps\Silverlight\, the tools folder the registry
  // value below leads to.
  std::filesystem::path ToolsFolder() const { return root_ / "Open Apps" / "Silverlight"; }
  // The registry's "Product Path": the product folder with a closing
  // backslash, another text, or none.
  void SetRegistryValue(std::optional<qx::com::WString> value);
  qx::com::WString WindowsPath() const;

 private:
  std::filesystem::path root_;
  std::optional<qx::com::WString> previousVariable_;
};

void WriteTextFile(const std::filesystem::path &path, const std::string &text);

// XML text without the white space a parser lays it out with: between tags
// and at the end (parsers differ in how they indent and end lines).
qx::com::WString WithoutLayout(const qx::com::WString &xml);

class SilverlightPluginTest : public HostTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(S_OK, qxOpenApps::CqxAgOpenAppPlugin::Create(plugin_.ReleaseAndGetAddressOf()));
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
  template <typename I>
  ComPtr<I> As() {
    return plugin_.Query<I>();
  }
  // The values the registered module received and committed.
  std::vector<ModuleValue> CommittedValues() {
    const auto modules = appSide_->Modules();
    if (modules.size() != 1) {
      ADD_FAILURE() << modules.size() << " modules registered";
      return {};
    }
    return modules[0].values->CommittedValues();
  }
  // One committed value by name; empty with a failure when it is missing.
  qx::com::WString Committed(const OLECHAR *name) {
    for (const ModuleValue &value : CommittedValues())
      if (value.name == name) return value.text;
    ADD_FAILURE() << "no value " << qx::com::ToUtf8(name);
    return {};
  }

  ProductFolder product_;
  ProcessesService *processes_ = &InstallProcesses(host());
  AppSideModules *appSide_ = &InstallAppSideModules(host());
  ProjectSettingServices settings_ = InstallProjectSettings(host());
  ComPtr<IrzBasePlugin> plugin_;
  bool initialized_ = false;
};

}  // namespace qx::host::testing
