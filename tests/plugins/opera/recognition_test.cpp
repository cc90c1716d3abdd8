// A process is Opera by the first of its modules that tells it, and that
// module chooses the hook library: the plug-in wrappers and opera.dll are
// Presto's, the crash reporter Chromium's, and opera.exe tells by the major
// version in its version resource, read from the real file. The choice shows
// in the next activation's load request.
#include <filesystem>
#include <fstream>

#include "host/browsers/program_file.h"
#include "opera_fixture.h"
#include "qxtest/windows_path.h"

namespace qx::host::testing {
namespace {

using qx::com::WString;

const std::string kPrestoLoad =
    "LoadHookModule(\"{C9657614-62FE-4DDD-AD5F-6AB17BD0FB96}\", \"qxOperaHook.dll\", empty)";
const std::string kChromiumLoad =
    "LoadHookModule(\"{C9657614-62FE-4DDD-AD5F-6AB17BD0FB96}\", \"qxCrOperaHook.dll\", empty)";

class OperaRecognitionTest : public OperaPluginTest {
 protected:
  void SetUp() override {
    OperaPluginTest::SetUp();
    Initialize();
    std::filesystem::remove_all(root_);
  }
  void TearDown() override {
    std::filesystem::remove_all(root_);
    OperaPluginTest::TearDown();
  }

  // The folder of an opera.exe of that version; of a file without a version
  // resource when there is none.
  WString ProgramFolder(std::optional<browsers::FileVersion> version) {
    const std::filesystem::path folder = root_ / std::to_string(programs_++);
    std::filesystem::create_directories(folder);
    if (version)
      browsers::WriteProgramFile(folder / "opera.exe", *version);
    else
      std::ofstream(folder / "opera.exe") << "no program";
    return qxtest::WindowsPathOf(folder);
  }

  // Whether the modules make an Opera process, and the hook library its
  // activation then asks for (empty when it asks for none).
  std::pair<bool, std::string> Recognise(const std::vector<ModuleFile> &modules) {
    ProcessObject &process = AddProcess(modules);
    VARIANT_BOOL result = 7;
    EXPECT_EQ(S_OK, As<IqxOpenApplicationActivator2>()->IsOpenApplication(
                        ProcessesService::AsProcess(process), &result));
    EXPECT_EQ(S_OK, As<IqxOpenApplicationActivator2>()->ActivateEx(ProcessesService::AsProcess(process)));
    const std::vector<std::string> calls = process.Loader()->CallTexts();
    return {result == VARIANT_TRUE, calls.empty() ? std::string() : calls.back()};
  }

  const std::filesystem::path root_ = std::filesystem::temp_directory_path() /
                                      ("opera_plugin_tests_" + std::to_string(GetCurrentProcessId()));
  int programs_ = 0;
};

TEST_F(OperaRecognitionTest, TheFirstModuleThatTellsOperaChoosesTheHook) {
  const WString v12 = ProgramFolder(browsers::FileVersion{12, 17, 1863, 0});
  const WString v14 = ProgramFolder(browsers::FileVersion{14, 99, 0, 0});
  const WString v15 = ProgramFolder(browsers::FileVersion{15, 0, 0, 0});
  const WString unversioned = ProgramFolder(std::nullopt);
  const WString nowhere = qxtest::WindowsPathOf(root_ / "nowhere");
  const WString system = OLESTR("C:\\Windows\\System32");
  const struct {
    const char *what;
    std::vector<ModuleFile> modules;
    std::string load;
  } cases[] = {
      {"opera.exe 12.17 before opera.dll",
       {{OLESTR("opera.exe"), v12}, {OLESTR("opera.dll"), v12}},
       kPrestoLoad},
      {"opera.dll before opera.exe 12.17",
       {{OLESTR("opera.dll"), v12}, {OLESTR("opera.exe"), v12}},
       kPrestoLoad},
      {"opera.dll decides before opera.exe 15",
       {{OLESTR("opera.dll"), v15}, {OLESTR("opera.exe"), v15}},
       kPrestoLoad},
      {"opera.exe 15.0", {{OLESTR("kernel32.dll"), system}, {OLESTR("opera.exe"), v15}}, kChromiumLoad},
      {"opera.exe 14.99", {{OLESTR("Opera.EXE"), v14}}, kPrestoLoad},
      {"an opera.exe without a version is skipped",
       {{OLESTR("opera.exe"), unversioned}, {OLESTR("opera_crushreporter.exe"), system}},
       kChromiumLoad},
      {"a missing opera.exe is skipped",
       {{OLESTR("opera.exe"), nowhere}, {OLESTR("opera.dll"), system}},
       kPrestoLoad},
      {"the plug-in wrapper in capitals", {{OLESTR("OPERA_PLUGIN_WRAPPER.EXE"), system}}, kPrestoLoad},
      {"the 32-bit plug-in wrapper", {{OLESTR("opera_plugin_wrapper_32.exe"), system}}, kPrestoLoad},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(std::make_pair(true, c.load), Recognise(c.modules)) << c.what;
  }
}

TEST_F(OperaRecognitionTest, WithoutATellingModuleTheProcessIsNoOperaAndTheLastChoiceStays) {
  const WString unversioned = ProgramFolder(std::nullopt);
  ASSERT_EQ(std::make_pair(true, kChromiumLoad),
            Recognise({{OLESTR("opera_crushreporter.exe"), OLESTR("C:\\")}}));
  const struct {
    const char *what;
    std::vector<ModuleFile> modules;
  } cases[] = {
      {"no modules", {}},
      {"only an opera.exe without a version", {{OLESTR("opera.exe"), unversioned}}},
      {"names that only look like Opera's",
       {{OLESTR("opera.exe.bak"), OLESTR("C:\\")},
        {OLESTR("opera_browser.dll"), OLESTR("C:\\")},
        {OLESTR("C:\\opera.dll"), OLESTR("C:\\")}}},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(std::make_pair(false, kChromiumLoad), Recognise(c.modules)) << c.what;
  }
}

TEST_F(OperaRecognitionTest, WithoutTheModuleServiceOrAListNoProcessIsOpera) {
  auto activator = As<IqxOpenApplicationActivator2>();
  ProcessObject &opera = AddProcess({{OLESTR("opera.dll"), OLESTR("C:\\Opera")}});
  VARIANT_BOOL result = VARIANT_TRUE;
  EXPECT_EQ(S_OK, activator->IsOpenApplication(host().Root(), &result));
  EXPECT_EQ(VARIANT_FALSE, result);
  result = VARIANT_TRUE;
  EXPECT_EQ(S_OK, activator->IsOpenApplicationByModules(nullptr, nullptr, &result));
  EXPECT_EQ(VARIANT_FALSE, result);
  host().RemoveService(__uuidof(IqxProcesses));
  result = VARIANT_TRUE;
  EXPECT_EQ(S_OK, activator->IsOpenApplication(ProcessesService::AsProcess(opera), &result));
  EXPECT_EQ(VARIANT_FALSE, result);
  EXPECT_EQ(E_POINTER, activator->IsOpenApplication(ProcessesService::AsProcess(opera), nullptr));
}

}  // namespace
}  // namespace qx::host::testing
