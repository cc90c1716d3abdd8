// LoadLibraryW, FreeLibrary, GetProcAddress, GetModuleHandleW and
// GetModuleFileNameW on the two test modules, and the DllMain protocol.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "module_test_support.h"

namespace {

using kernel_test::ExportAs;
using kernel_test::PlainModulePath;
using kernel_test::TakeModuleEvents;
using kernel_test::TestModulePath;

class Modules : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEnvironmentVariableW(u"QX_TEST_MODULE_ATTACH", nullptr);
    TakeModuleEvents();
  }
  void TearDown() override { SetEnvironmentVariableW(u"QX_TEST_MODULE_ATTACH", nullptr); }

  static bool Mapped(const char16_t *name) { return GetModuleHandleW(name) != nullptr; }
};

TEST_F(Modules, RefusedAttachUnmapsTheModuleAndALaterLoadWorks) {
  SetEnvironmentVariableW(u"QX_TEST_MODULE_ATTACH", u"fail");
  SetLastError(0);
  EXPECT_EQ(LoadLibraryW(TestModulePath().c_str()), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
  EXPECT_EQ(TakeModuleEvents(), u"attach;detach;");  // the detach lets it undo its attach
  EXPECT_FALSE(Mapped(u"KernelTestModule.dll"));

  SetEnvironmentVariableW(u"QX_TEST_MODULE_ATTACH", nullptr);
  const HMODULE module = LoadLibraryW(TestModulePath().c_str());
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(TakeModuleEvents(), u"attach;");
  EXPECT_EQ(GetModuleHandleW(u"KernelTestModule.dll"), module);
  FreeLibrary(module);
}

TEST_F(Modules, DetachRunsOnceAtTheLastFreeLibrary) {
  const HMODULE first = LoadLibraryW(TestModulePath().c_str());
  ASSERT_NE(first, nullptr);
  // By file name, without extension and in another case: the same module.
  const HMODULE second = LoadLibraryW(u"kerneltestmodule");
  EXPECT_EQ(second, first);
  EXPECT_EQ(TakeModuleEvents(), u"attach;");

  EXPECT_TRUE(FreeLibrary(second));
  EXPECT_EQ(TakeModuleEvents(), u"");
  EXPECT_TRUE(Mapped(u"KernelTestModule.dll"));
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_EQ(TakeModuleEvents(), u"detach;");
  EXPECT_FALSE(Mapped(u"KernelTestModule.dll"));
  EXPECT_FALSE(FreeLibrary(first));
}

TEST_F(Modules, AttachMayLoadAnotherModule) {
  SetEnvironmentVariableW(u"QX_TEST_MODULE_ATTACH", u"load");
  const HMODULE module = LoadLibraryW(TestModulePath().c_str());
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(TakeModuleEvents(), u"attach;loaded plain;");
  EXPECT_TRUE(Mapped(u"KernelPlainModule.dll"));
  FreeLibrary(module);
  EXPECT_EQ(TakeModuleEvents(), u"detach;");
  EXPECT_FALSE(Mapped(u"KernelPlainModule.dll"));
}

// Without the loader lock two threads could both see the module unloaded and
// attach it twice; serialised, attach and detach strictly alternate.
TEST_F(Modules, LoadsAndUnloadsOfThreadsAreSerialised) {
  const std::u16string path = TestModulePath();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&path] {
      for (int i = 0; i < 25; ++i) FreeLibrary(LoadLibraryW(path.c_str()));
    });
  }
  for (std::thread &thread : threads) thread.join();
  const std::u16string events = TakeModuleEvents();
  ASSERT_FALSE(events.empty());
  std::u16string alternating;
  while (alternating.size() < events.size()) alternating += u"attach;detach;";
  EXPECT_EQ(events, alternating);
}

TEST_F(Modules, GetProcAddressFindsOnlyTheModulesOwnExports) {
  const HMODULE plain = LoadLibraryW(PlainModulePath().c_str());
  ASSERT_NE(plain, nullptr);
  // Mapped as what the plain module links, without notifications: modules
  // that LoadLibraryW did not load get none here (Windows would attach it).
  const HMODULE linked = GetModuleHandleW(u"KernelTestModule.dll");
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(TakeModuleEvents(), u"");

  struct Case {
    const char *what;
    HMODULE module;
    LPCSTR name;
    int answer;  // 0: not found
  };
  const Case cases[] = {
      {"own export", plain, "PlainModuleAnswer", 43},
      {"export of a linked module", plain, "TestModuleAnswer", 0},
      {"the linked module's own", linked, "TestModuleAnswer", 42},
      {"name in another case", linked, "testmoduleanswer", 0},
      {"hidden function", plain, "_ZN12_GLOBAL__N_16RecordEPKDs", 0},
      {"ordinal", plain, reinterpret_cast<LPCSTR>(1), 0},
  };
  for (const Case &c : cases) {
    SetLastError(0);
    const FARPROC proc = GetProcAddress(c.module, c.name);
    if (c.answer) {
      ASSERT_NE(proc, nullptr) << c.what;
      EXPECT_EQ(ExportAs<int (*)()>(proc)(), c.answer) << c.what;
    } else {
      EXPECT_EQ(proc, nullptr) << c.what;
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND)) << c.what;
    }
  }
  FreeLibrary(plain);
}

TEST_F(Modules, LoadFailuresSayWhy) {
  struct Case {
    const char *what;
    std::u16string name;
    DWORD error;
  };
  const std::u16string fixtures = qx::platform::ToWindowsPath(QX_FIXTURES);
  const Case cases[] = {
      {"missing file", fixtures + u"\\Missing.dll", ERROR_MOD_NOT_FOUND},
      {"missing name", u"NoSuchModule", ERROR_MOD_NOT_FOUND},
      {"file that is no module", fixtures + u"\\rgb24.bmp", ERROR_BAD_EXE_FORMAT},
  };
  for (const Case &c : cases) {
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW(c.name.c_str()), nullptr) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
}

// The path as a Windows user might type it: another case, either separator.
TEST_F(Modules, PathsInAnyCaseAndWithEitherSeparatorLoadTheModule) {
  const std::u16string exact = TestModulePath();
  std::u16string shouted = exact, slashed = exact;
  for (char16_t &c : shouted) c = (c >= u'a' && c <= u'z') ? c - 32 : (c >= u'A' && c <= u'Z') ? c + 32 : c;
  for (char16_t &c : slashed) c = c == u'\\' ? u'/' : c;
  const HMODULE module = LoadLibraryW(exact.c_str());
  ASSERT_NE(module, nullptr);
  for (const std::u16string &path : {shouted, slashed}) {
    const HMODULE again = LoadLibraryW(path.c_str());
    EXPECT_EQ(again, module);
    FreeLibrary(again);
    EXPECT_EQ(GetModuleHandleW(path.c_str()), module);
  }
  FreeLibrary(module);
}

TEST_F(Modules, TheModulesOwnFileNameIsItsWindowsPath) {
  const HMODULE module = LoadLibraryW(TestModulePath().c_str());
  ASSERT_NE(module, nullptr);
  const auto ownName = ExportAs<DWORD (*)(LPWSTR, DWORD)>(GetProcAddress(module, "TestModuleFileName"));
  ASSERT_NE(ownName, nullptr);
  WCHAR name[MAX_PATH];
  const DWORD length = ownName(name, MAX_PATH);
  EXPECT_EQ(std::u16string(name, length), TestModulePath());
  EXPECT_EQ(std::u16string(name, 3), u"Z:\\");

  WCHAR program[MAX_PATH];
  const std::u16string programName(program, GetModuleFileNameW(nullptr, program, MAX_PATH));
  EXPECT_EQ(programName.substr(0, 3), u"Z:\\");
  EXPECT_TRUE(programName.ends_with(u"\\platform_kernel_tests"))
      << std::string(programName.begin(), programName.end());
  FreeLibrary(module);
}

TEST_F(Modules, GetModuleFileNameTruncatesToTheBuffer) {
  const HMODULE module = LoadLibraryW(TestModulePath().c_str());
  ASSERT_NE(module, nullptr);
  const std::u16string path = TestModulePath();
  const auto length = static_cast<DWORD>(path.size());
  struct Case {
    const char *what;
    DWORD size;
    DWORD answer;
    std::u16string text;
    DWORD error;  // 0: unchanged
  };
  const Case cases[] = {
      {"room for the terminator", length + 1, length, path, 0},
      {"exactly the length", length, length, path.substr(0, length - 1), ERROR_INSUFFICIENT_BUFFER},
      {"one character", 1, 1, u"", ERROR_INSUFFICIENT_BUFFER},
  };
  for (const Case &c : cases) {
    std::u16string buffer(length + 2, u'#');
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameW(module, buffer.data(), c.size), c.answer) << c.what;
    EXPECT_EQ(std::u16string(buffer.c_str()), c.text) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
  FreeLibrary(module);
  SetLastError(0);
  WCHAR name[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameW(module, name, MAX_PATH), 0u);  // no longer mapped
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

}  // namespace
