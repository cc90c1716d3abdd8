// A corrupt type library fails to load with a TYPE_E_ code (or E_FAIL) and
// is never read out of bounds: the reader checks every offset, count and
// index against the file. The sweeps run under AddressSanitizer in the
// sanitizer build, where a read past the bytes fails the test.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "library_walk.h"
#include "typelib_fixture.h"

namespace typelib_test {
namespace {

std::vector<BYTE> TestLibraryBytes() {
  std::ifstream file(QX_TYPELIB_TEST_TLB, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Each variant is written to a file and loaded from there, as a client
// would meet it: a file of its own per test, since tests run in parallel and
// in several build trees, kept in memory-backed storage where there is some,
// since the sweeps write thousands of variants.
class ScratchFile {
 public:
  ScratchFile()
      : path_((std::filesystem::is_directory("/dev/shm") ? std::string("/dev/shm/") : ::testing::TempDir()) +
              "qx_corrupt_typelib_" + TestFileName() + "_" +
              std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + ".tlb") {}
  ~ScratchFile() { std::remove(path_.c_str()); }
  ScratchFile(const ScratchFile &) = delete;
  ScratchFile &operator=(const ScratchFile &) = delete;

  // The running test's name without the '/' of a parameterised one.
  static std::string TestFileName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
  }

  HRESULT Load(const std::vector<BYTE> &bytes, ComPtr<ITypeLib> *library) const {
    std::ofstream(path_, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return LoadTypeLibEx(qxtest::WindowsPathOf(path_).c_str(), REGKIND_NONE,
                         library->ReleaseAndGetAddressOf());
  }

 private:
  std::string path_;
};

bool IsLoadFailure(HRESULT hr) { return hr == E_FAIL || HRESULT_FACILITY(hr) == FACILITY_DISPATCH; }

void Put32(std::vector<BYTE> &bytes, std::size_t offset, std::uint32_t value) {
  std::memcpy(bytes.data() + offset, &value, sizeof(value));
}
std::uint32_t Get32(const std::vector<BYTE> &bytes, std::size_t offset) {
  std::uint32_t value;
  std::memcpy(&value, bytes.data() + offset, sizeof(value));
  return value;
}

TEST(CorruptFile, EveryTruncationFails) {
  const std::vector<BYTE> bytes = TestLibraryBytes();
  ASSERT_GT(bytes.size(), 1000u);
  const ScratchFile scratch;
  ComPtr<ITypeLib> library;
  ASSERT_EQ(S_OK, scratch.Load(bytes, &library));
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    const HRESULT hr = scratch.Load(std::vector<BYTE>(bytes.begin(), bytes.begin() + size), &library);
    EXPECT_TRUE(IsLoadFailure(hr)) << "size " << size << " answered " << std::hex << hr;
  }
}

// The layout the cases below aim at: header fields are at fixed offsets,
// the segment directory follows the type info offsets.
struct Layout {
  explicit Layout(const std::vector<BYTE> &bytes)
      : types(Get32(bytes, 0x20)), directory(0x54 + 4 * types), typeInfos(Get32(bytes, directory)) {}
  std::size_t Segment(int index) const { return directory + 16 * index; }
  std::size_t TypeInfo(std::size_t index, std::size_t field) const {
    return typeInfos + 0x64 * index + field;
  }
  std::uint32_t types;
  std::size_t directory;
  std::uint32_t typeInfos;
};

TEST(CorruptFile, LyingFieldsFailWithTheirCode) {
  const std::vector<BYTE> good = TestLibraryBytes();
  const Layout layout(good);
  const std::uint32_t lastType = layout.types - 1;
  struct {
    const char *what;
    std::size_t offset;
    std::uint32_t value;
    HRESULT expected;
  } cases[] = {
      {"signature", 0x00, 0x4C54534D, TYPE_E_CANTLOADLIBRARY},  // neither a library nor a module
      {"format version", 0x04, 0x00020002, TYPE_E_UNSUPFORMAT},
      {"16-bit system kind", 0x14, SYS_WIN16, TYPE_E_UNSUPFORMAT},
      {"type count past the file", 0x20, 0x7FFFFFFF, TYPE_E_INVDATAREAD},
      {"library name past the name table", 0x38, 0x7FFFFFF0, TYPE_E_INVDATAREAD},
      {"negative library name", 0x38, 0xFFFFFFF0, TYPE_E_INVDATAREAD},
      {"type info table past the file", layout.Segment(0), 0x7FFFFF00, TYPE_E_INVDATAREAD},
      {"type info table longer than the file", layout.Segment(0) + 4, 0x7FFFFF00, TYPE_E_INVDATAREAD},
      {"type info offset past the table", 0x54 + 4 * lastType, 0x00100000, TYPE_E_INVDATAREAD},
      {"type info offset that is an import reference", 0x54, 1, TYPE_E_INVDATAREAD},
      {"unknown type kind", layout.TypeInfo(lastType, 0x00), 0x0F, TYPE_E_INVDATAREAD},
      {"member block past the file", layout.TypeInfo(lastType, 0x04), 0x7FFFFFF0, TYPE_E_INVDATAREAD},
      {"member counts past the block", layout.TypeInfo(lastType, 0x18), 0x00FF00FF, TYPE_E_INVDATAREAD},
      {"type name past the name table", layout.TypeInfo(lastType, 0x34), 0x00FFFFF0, TYPE_E_INVDATAREAD},
      {"help string past the string table", layout.TypeInfo(lastType, 0x3C), 0x00FFFFF0, TYPE_E_INVDATAREAD},
      {"guid past the guid table", layout.TypeInfo(lastType, 0x2C), 0x00FFFFF0, TYPE_E_INVDATAREAD},
  };
  const ScratchFile scratch;
  for (const auto &c : cases) {
    std::vector<BYTE> bytes = good;
    ASSERT_LE(c.offset + 4, bytes.size()) << c.what;
    Put32(bytes, c.offset, c.value);
    ComPtr<ITypeLib> library;
    EXPECT_EQ(c.expected, scratch.Load(bytes, &library)) << c.what;
    EXPECT_FALSE(library) << c.what;
  }
}

TEST(CorruptFile, InterfaceThatDerivesFromItselfFails) {
  std::vector<BYTE> bytes = TestLibraryBytes();
  const Layout layout(bytes);
  ComPtr<ITypeLib> library = LoadTestLibrary();
  UINT index = 0;
  ASSERT_EQ(S_OK, TypeInfoOf(library.Get(), __uuidof(ICalculator))->GetContainingTypeLib(nullptr, &index));
  Put32(bytes, layout.TypeInfo(index, 0x54), Get32(bytes, 0x54 + 4 * index));  // its base is itself
  EXPECT_EQ(TYPE_E_CIRCULARTYPE, ScratchFile().Load(bytes, &library));
}

// The sweep over every word of the file is long under the sanitizers, so it
// runs as shards that may run in parallel: shard n overwrites the words whose
// index leaves n when divided by the shard count.
constexpr int kWordShards = 8;

class AnyWordOverwritten : public ::testing::TestWithParam<int> {};

TEST_P(AnyWordOverwritten, NeverReadsOutOfBounds) {
  const std::vector<BYTE> good = TestLibraryBytes();
  const ScratchFile scratch;
  int loaded = 0;
  for (std::size_t offset = 4 * static_cast<std::size_t>(GetParam()); offset + 4 <= good.size();
       offset += 4 * kWordShards) {
    for (std::uint32_t value : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x00000008u, 0x80000000u}) {
      std::vector<BYTE> bytes = good;
      Put32(bytes, offset, value);
      ComPtr<ITypeLib> library;
      const HRESULT hr = scratch.Load(bytes, &library);
      if (FAILED(hr)) {
        EXPECT_TRUE(IsLoadFailure(hr)) << "offset " << offset << " answered " << std::hex << hr;
        continue;
      }
      ++loaded;
      typelib_walk::WalkLibrary(library.Get());
    }
  }
  EXPECT_GT(loaded, 0);  // many words (help contexts, reserved fields) may hold anything
}

INSTANTIATE_TEST_SUITE_P(CorruptFile, AnyWordOverwritten, ::testing::Range(0, kWordShards));

}  // namespace
}  // namespace typelib_test
