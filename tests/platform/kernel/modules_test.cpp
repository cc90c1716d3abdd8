// LoadLibraryW, FreeLibrary, GetProcAddress, GetModuleHandleW and
// GetModuleFileNameW on the two test modules, and the DllMain protocol.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "module_test_support.h"
#include "qxtest/wine.h"
#include "qxcom/wstring.h"

namespace {

using kernel_test::PlainModulePath;
using kernel_test::TakeModuleEvents;
using kernel_test::TestModulePath;
using qxtest::ExportAs;

// Loads and frees the two test modules and compares handles, error codes and the notifications
// their DllMain received. The notifications gather in an environment variable that
// TakeModuleEvents reads and clears, so each check sees only what happened since the one before. A
// second variable, QX_TEST_MODULE_ATTACH, sets how the test module behaves on attach: "fail"
// refuses, "load" loads the plain module. Both belong to the whole process, so they are cleared
// before each test. A test must also free what it loads, as a module still mapped would bring no
// new attach in the next one.
class Modules : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEnvironmentVariableW(OLESTR("QX_TEST_MODULE_ATTACH"), nullptr);
    // Called for its clearing alone; the events it returns belong to an earlier test.
    TakeModuleEvents();
  }
  void TearDown() override { SetEnvironmentVariableW(OLESTR("QX_TEST_MODULE_ATTACH"), nullptr); }

  static bool Mapped(const WCHAR *name) { return GetModuleHandleW(name) != nullptr; }
};

TEST_F(Modules, RefusedAttachUnmapsTheModuleAndALaterLoadWorks) {
  SetEnvironmentVariableW(OLESTR("QX_TEST_MODULE_ATTACH"), OLESTR("fail"));
  SetLastError(0);
  EXPECT_EQ(LoadLibraryW(TestModulePath().c_str()), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DLL_INIT_FAILED));
  EXPECT_EQ(TakeModuleEvents(), OLESTR("attach;detach;"));  // the detach lets it undo its attach
  // A refused load must leave no mapping behind, or the load below would find the module present
  // and send no attach.
  EXPECT_FALSE(Mapped(OLESTR("KernelTestModule.dll")));

  SetEnvironmentVariableW(OLESTR("QX_TEST_MODULE_ATTACH"), nullptr);
  const HMODULE module = LoadLibraryW(TestModulePath().c_str());
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(TakeModuleEvents(), OLESTR("attach;"));
  EXPECT_EQ(GetModuleHandleW(OLESTR("KernelTestModule.dll")), module);
  FreeLibrary(module);
}

// Two loads share one mapping and raise its count to 2. The first free lowers it to 1 and sends
// nothing; the second reaches 0, sends the detach and unmaps.
TEST_F(Modules, DetachRunsOnceAtTheLastFreeLibrary) {
  const HMODULE first = LoadLibraryW(TestModulePath().c_str());
  ASSERT_NE(first, nullptr);
  // By file name, without extension and in another case: the same module.
  const HMODULE second = LoadLibraryW(OLESTR("kerneltestmodule"));
  EXPECT_EQ(second, first);
  EXPECT_EQ(TakeModuleEvents(), OLESTR("attach;"));

  EXPECT_TRUE(FreeLibrary(second));
  EXPECT_EQ(TakeModuleEvents(), OLESTR(""));
  EXPECT_TRUE(Mapped(OLESTR("KernelTestModule.dll")));
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_EQ(TakeModuleEvents(), OLESTR("detach;"));
  EXPECT_FALSE(Mapped(OLESTR("KernelTestModule.dll")));
  // The handle is stale by now and must be refused, not counted below zero or detached again.
  EXPECT_FALSE(FreeLibrary(first));
}

#ifndef _WIN32
// Windows keeps both modules here: each holds the other, as the plain module
// links the test module.
TEST_F(Modules, AttachMayLoadAnotherModule) {
  // The attach calls LoadLibraryW while the outer LoadLibraryW is still running, so the loader
  // must allow the same thread to enter it again.
  SetEnvironmentVariableW(OLESTR("QX_TEST_MODULE_ATTACH"), OLESTR("load"));
  const HMODULE module = LoadLibraryW(TestModulePath().c_str());
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(TakeModuleEvents(), OLESTR("attach;loaded plain;"));
  EXPECT_TRUE(Mapped(OLESTR("KernelPlainModule.dll")));
  FreeLibrary(module);
  EXPECT_EQ(TakeModuleEvents(), OLESTR("detach;"));
  // The test holds no handle to the plain module, so freeing the test module must also end the
  // load made in its attach.
  EXPECT_FALSE(Mapped(OLESTR("KernelPlainModule.dll")));
}
#endif

// Without the loader lock two threads could both see the module unloaded and
// attach it twice; serialised, attach and detach strictly alternate.
TEST_F(Modules, LoadsAndUnloadsOfThreadsAreSerialised) {
  const qx::com::WString path = TestModulePath();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&path] {
      // Each load is paired with a free, so no reference remains after the joins. Overlapping
      // loads share one mapping, so the 4 * 25 = 100 rounds may record fewer than 100 attaches.
      for (int i = 0; i < 25; ++i) FreeLibrary(LoadLibraryW(path.c_str()));
    });
  }
  for (std::thread &thread : threads) thread.join();
  const qx::com::WString events = TakeModuleEvents();
  // An empty record would equal the empty expected string below and pass.
  ASSERT_FALSE(events.empty());
  // Grows by whole pairs of 14 characters until it is at least as long as the record. A record of
  // "attach;detach;attach;" has 21, is compared with 28 and fails, as a missing detach should.
  qx::com::WString alternating;
  while (alternating.size() < events.size()) alternating += OLESTR("attach;detach;");
  EXPECT_EQ(events, alternating);
}

#ifdef _WIN32
constexpr int kFirstOrdinalAnswer = 43;  // a PE module numbers its exports
constexpr const OLECHAR *kProgramFile = OLESTR("\\platform_kernel_tests.exe");
constexpr const OLECHAR *kLinkedModuleEvents = OLESTR("attach;");
#else
// Zero means "not found" in the case table, so here a lookup by ordinal must fail.
constexpr int kFirstOrdinalAnswer = 0;
constexpr const OLECHAR *kProgramFile = OLESTR("\\platform_kernel_tests");
constexpr const OLECHAR *kLinkedModuleEvents = OLESTR("");
#endif

// The plain module links the test module, and a dlsym lookup on a handle also searches the
// libraries it depends on. GetProcAddress must answer for the given module alone, so
// TestModuleAnswer is found through linked but not through plain.
TEST_F(Modules, GetProcAddressFindsOnlyTheModulesOwnExports) {
  const HMODULE plain = LoadLibraryW(PlainModulePath().c_str());
  ASSERT_NE(plain, nullptr);
  // Mapped as what the plain module links: Windows attaches it, our layer
  // gives modules that LoadLibraryW did not load no notifications.
  const HMODULE linked = GetModuleHandleW(OLESTR("KernelTestModule.dll"));
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(TakeModuleEvents(), kLinkedModuleEvents);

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
      {"ordinal", plain, reinterpret_cast<LPCSTR>(1), kFirstOrdinalAnswer},
  };
  for (const Case &c : cases) {
    // Cleared for each case, so an error left by the case before cannot pass for this one's.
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
  // Only plain is freed: GetModuleHandleW adds no reference, so linked was valid just as long as
  // plain kept it mapped.
  FreeLibrary(plain);
}

TEST_F(Modules, LoadFailuresSayWhy) {
  struct Case {
    const char *what;
    qx::com::WString name;
    DWORD error;
  };
  const qx::com::WString fixtures = qxtest::WindowsPathOf(QX_FIXTURES);
  // The test module cut short after its first headers: a module, but not all of it.
  const std::string cut = std::string(QX_TEST_MODULE) + ".cut.dll";
  // Overwrites a copy that an interrupted run may have left.
  std::filesystem::copy_file(QX_TEST_MODULE, cut, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::resize_file(cut, 512);
  const Case cases[] = {
      {"missing file", fixtures + OLESTR("\\Missing.dll"), ERROR_MOD_NOT_FOUND},
      {"missing name", OLESTR("NoSuchModule"), ERROR_MOD_NOT_FOUND},
      {"file that is no module", fixtures + OLESTR("\\rgb24.bmp"), ERROR_BAD_EXE_FORMAT},
      {"a cut module", qxtest::WindowsPathOf(cut), ERROR_BAD_EXE_FORMAT},
  };
  for (const Case &c : cases) {
    SetLastError(0);
    // Not asserted, so every case runs and the cut copy is removed at the end.
    EXPECT_EQ(LoadLibraryW(c.name.c_str()), nullptr) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
  std::filesystem::remove(cut);
}

// The path as a Windows user might type it: another case, either separator.
TEST_F(Modules, PathsInAnyCaseAndWithEitherSeparatorLoadTheModule) {
  const qx::com::WString exact = TestModulePath();
  qx::com::WString shouted = exact, slashed = exact;
  // Swaps the case of ASCII letters by their distance of 32: 'a' (97) becomes 'A' (65) and the
  // reverse. The drive letter changes too, while digits, colons and separators stay.
  for (WCHAR &c : shouted)
    c = (c >= OLESTR('a') && c <= OLESTR('z')) ? c - 32 : (c >= OLESTR('A') && c <= OLESTR('Z')) ? c + 32 : c;
  for (WCHAR &c : slashed) c = c == OLESTR('\\') ? OLESTR('/') : c;
  // Held throughout the loop, so each other spelling must lead to this same handle and not to a
  // second mapping.
  const HMODULE module = LoadLibraryW(exact.c_str());
  ASSERT_NE(module, nullptr);
  for (const qx::com::WString &path : {shouted, slashed}) {
    const HMODULE again = LoadLibraryW(path.c_str());
    EXPECT_EQ(again, module);
    FreeLibrary(again);
    // The extra reference is gone again; the lookup succeeds through the one that module still
    // holds.
    EXPECT_EQ(GetModuleHandleW(path.c_str()), module);
  }
  FreeLibrary(module);
}

TEST_F(Modules, TheModulesOwnFileNameIsItsWindowsPath) {
  const HMODULE module = LoadLibraryW(TestModulePath().c_str());
  ASSERT_NE(module, nullptr);
  // The export asks for the file name from inside the module, so the module must be able to
  // identify itself.
  const auto ownName = ExportAs<DWORD (*)(LPWSTR, DWORD)>(GetProcAddress(module, "TestModuleFileName"));
  ASSERT_NE(ownName, nullptr);
  WCHAR name[MAX_PATH];
  const DWORD length = ownName(name, MAX_PATH);
  EXPECT_EQ(qx::com::WString(name, length), TestModulePath());
  EXPECT_EQ(qx::com::WString(name, 3), OLESTR("Z:\\"));

  WCHAR program[MAX_PATH];
  // A null module means the running program. The call fills the buffer before the string is built
  // from it, since arguments are evaluated first.
  const qx::com::WString programName(program, GetModuleFileNameW(nullptr, program, MAX_PATH));
  EXPECT_EQ(programName.substr(0, 3), OLESTR("Z:\\"));
  EXPECT_TRUE(programName.ends_with(kProgramFile)) << std::string(programName.begin(), programName.end());
  FreeLibrary(module);
}

// For a path of 30 characters, a size of 31 returns 30 and leaves the error alone. A size of 30
// also returns 30, but stores 29 characters and a terminator and sets ERROR_INSUFFICIENT_BUFFER,
// so the return value alone does not reveal the cut. A size of 1 returns 1 and leaves an empty
// string.
TEST_F(Modules, GetModuleFileNameTruncatesToTheBuffer) {
  const HMODULE module = LoadLibraryW(TestModulePath().c_str());
  ASSERT_NE(module, nullptr);
  const qx::com::WString path = TestModulePath();
  const auto length = static_cast<DWORD>(path.size());
  struct Case {
    const char *what;
    DWORD size;
    DWORD answer;
    qx::com::WString text;
    DWORD error;                                              // 0: unchanged
    std::optional<qx::com::WString> wineText = std::nullopt;  // Wine truncates without a terminator
  };
  // Two characters longer than the path, so text without a terminator runs on into visible '#'
  // marks: Wine's answer for the exact length reads as the path and "##".
  const qx::com::WString filler(length + 2, OLESTR('#'));
  const Case cases[] = {
      {"room for the terminator", length + 1, length, path, 0},
      {"exactly the length", length, length, path.substr(0, length - 1), ERROR_INSUFFICIENT_BUFFER,
       path + OLESTR("##")},
      {"one character", 1, 1, OLESTR(""), ERROR_INSUFFICIENT_BUFFER, path.substr(0, 1) + filler.substr(1)},
  };
  for (const Case &c : cases) {
    qx::com::WString buffer = filler;
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameW(module, buffer.data(), c.size), c.answer) << c.what;
    // Rebuilding from c_str() stops at the first terminator, which drops the filler behind it.
    EXPECT_EQ(qx::com::WString(buffer.c_str()), qxtest::WindowsOrWine(c.text, c.wineText)) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
  FreeLibrary(module);
  SetLastError(0);
  WCHAR name[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameW(module, name, MAX_PATH), 0u);  // no longer mapped
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

}  // namespace
