// LoadTypeLibEx on what is no regular file, or a file too large to be a type
// library: refused at once, never read whole and never waited on.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "typelib_fixture.h"

namespace typelib_test {
namespace {

HRESULT Load(const std::string &path) {
  ITypeLib *library = reinterpret_cast<ITypeLib *>(1);
  const HRESULT hr = LoadTypeLibEx(qxtest::WindowsPathOf(path).c_str(), REGKIND_NONE, &library);
  EXPECT_EQ(nullptr, library) << path;
  return hr;
}

TEST(TypeLibraryFileKind, AFifoIsRefusedWithoutWaitingForAWriter) {
  const std::string fifo = ::testing::TempDir() + "qx_typelib_fifo_" + std::to_string(getpid()) + ".tlb";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(TYPE_E_CANTLOADLIBRARY, Load(fifo));
  std::remove(fifo.c_str());
}

// 16 MiB is our limit: the test library padded past it is no longer read,
// and padded to just below it still is.
TEST(TypeLibraryFileKind, AFileBeyondTheSizeLimitIsNotRead) {
  std::ifstream in(QX_TYPELIB_TEST_TLB, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string path = ::testing::TempDir() + "qx_typelib_padded_" + std::to_string(getpid()) + ".tlb";
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  constexpr std::uintmax_t kLimit = 16 * 1024 * 1024;
  std::filesystem::resize_file(path, kLimit);
  EXPECT_EQ(S_OK, [&] {
    ComPtr<ITypeLib> library;
    return LoadTypeLibEx(qxtest::WindowsPathOf(path).c_str(), REGKIND_NONE, library.GetAddressOf());
  }());
  std::filesystem::resize_file(path, kLimit + 1);
  EXPECT_EQ(TYPE_E_CANTLOADLIBRARY, Load(path));
  std::remove(path.c_str());
}

}  // namespace
}  // namespace typelib_test
