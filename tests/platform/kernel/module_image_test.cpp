// What LoadLibraryW makes of a damaged or unreadable module file before the
// dynamic linker sees it: a cut file anywhere inside its loaded segments is
// a bad format, not a crash; a file it may not read is access denied.
#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "qxtest/windows_path.h"

namespace {

std::vector<char> ModuleBytes() {
  std::ifstream file(QX_TEST_MODULE, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Where the loaded segments of the module's file end.
std::size_t EndOfLoadedSegments(const std::vector<char> &bytes) {
  ElfW(Ehdr) header;
  std::memcpy(&header, bytes.data(), sizeof header);
  std::size_t end = 0;
  for (int i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment;
    std::memcpy(&segment, bytes.data() + header.e_phoff + i * sizeof segment, sizeof segment);
    if (segment.p_type == PT_LOAD) end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
  }
  return end;
}

class ModuleCopy {
 public:
  explicit ModuleCopy(const std::vector<char> &bytes, std::size_t length)
      : path_(::testing::TempDir() + "qx_module_image_" + std::to_string(getpid()) + ".dll") {
    std::ofstream(path_, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(length));
  }
  ~ModuleCopy() { std::remove(path_.c_str()); }
  ModuleCopy(const ModuleCopy &) = delete;
  ModuleCopy &operator=(const ModuleCopy &) = delete;

  const std::string &path() const { return path_; }
  // The error LoadLibraryW leaves, or ERROR_SUCCESS when it loads.
  DWORD Load() const {
    SetLastError(ERROR_SUCCESS);
    const HMODULE module = LoadLibraryW(qxtest::WindowsPathOf(path_).c_str());
    if (module) FreeLibrary(module);
    return module ? ERROR_SUCCESS : GetLastError();
  }

 private:
  std::string path_;
};

TEST(ModuleImage, ACutAnywhereInTheLoadedSegmentsIsABadFormat) {
  const std::vector<char> bytes = ModuleBytes();
  const std::size_t end = EndOfLoadedSegments(bytes);
  ASSERT_GT(end, 0u);
  ASSERT_LE(end, bytes.size());
  // Through the headers byte by byte, then a few hundred cuts spread over
  // the segments, and the last byte of them.
  std::vector<std::size_t> cuts;
  for (std::size_t n = 0; n < 128; ++n) cuts.push_back(n);
  for (std::size_t n = 128; n < end; n += std::max<std::size_t>(1, end / 300)) cuts.push_back(n);
  cuts.push_back(end - 1);
  for (std::size_t cut : cuts) {
    const ModuleCopy copy(bytes, cut);
    EXPECT_EQ(copy.Load(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT)) << "cut at " << cut << " of " << end;
  }
  EXPECT_EQ(ModuleCopy(bytes, bytes.size()).Load(), static_cast<DWORD>(ERROR_SUCCESS)) << "the whole file";
}

TEST(ModuleImage, DamagedHeadersAreABadFormat) {
  const std::vector<char> original = ModuleBytes();
  ElfW(Ehdr) header;
  std::memcpy(&header, original.data(), sizeof header);
  const struct {
    const char *what;
    std::size_t offset;
    char value;
  } cases[] = {
      {"another machine", offsetof(ElfW(Ehdr), e_machine), static_cast<char>(EM_ARM)},
      {"a program, not a shared object", offsetof(ElfW(Ehdr), e_type), static_cast<char>(ET_EXEC)},
      {"the other word size", EI_CLASS, sizeof(void *) == 8 ? ELFCLASS32 : ELFCLASS64},
      {"program headers past the end", offsetof(ElfW(Ehdr), e_phoff) + sizeof(header.e_phoff) - 1, 0x7F},
  };
  for (const auto &c : cases) {
    std::vector<char> bytes = original;
    bytes[c.offset] = c.value;
    EXPECT_EQ(ModuleCopy(bytes, bytes.size()).Load(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT)) << c.what;
  }
}

// Root reads any file; in a user namespace of its own it is no longer the
// owner's superuser, so the permission counts again. Whether a child may make
// one depends on the machine (and on the sanitizer's threads): a child tells.
bool PermissionsCountInAChild() {
  if (geteuid() != 0) return true;
  const pid_t child = fork();
  if (child == 0) _exit(unshare(CLONE_NEWUSER) == 0 ? 0 : 1);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ModuleImage, AFileThatMayNotBeReadIsAccessDenied) {
  if (!PermissionsCountInAChild()) GTEST_SKIP() << "root here cannot give up its right to read every file";
  const std::vector<char> bytes = ModuleBytes();
  const ModuleCopy copy(bytes, bytes.size());
  ASSERT_EQ(chmod(copy.path().c_str(), 0), 0);
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && unshare(CLONE_NEWUSER) != 0) _exit(255);
        _exit(static_cast<int>(copy.Load()));
      },
      ::testing::ExitedWithCode(ERROR_ACCESS_DENIED), "");
}

TEST(ModuleImage, AFifoInThePlaceOfAModuleIsNoModuleAndNoWait) {
  const std::string fifo = ::testing::TempDir() + "qx_module_fifo_" + std::to_string(getpid()) + ".dll";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(LoadLibraryW(qxtest::WindowsPathOf(fifo).c_str()), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  std::remove(fifo.c_str());
}

}  // namespace
