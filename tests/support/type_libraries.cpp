// The type libraries the library loads at start, loaded once for the whole
// test program as the library does for its life, plus the tests' own.
#include <gtest/gtest.h>

#include "entry/services/type_library_registry.h"
#include "qxcom/wstring.h"
#include "qxtest/windows_path.h"

namespace {

class TypeLibraries : public ::testing::Environment {
 public:
  void SetUp() override {
    for (const char *file :
         {"qxhost.tlb", "qxOpenAppServices.tlb", "qxOpenAppsWeb2.tlb", "dispatch_fixture.tlb"}) {
      const qx::com::WString path = qxtest::WindowsPathOf(std::string(QX_TYPELIB_DIR) + "/" + file);
      ASSERT_EQ(qxOpenApps::TypeLibraryRegistry::Instance().AddTypeLibrary(path.c_str()), S_OK) << file;
    }
  }
  void TearDown() override { qxOpenApps::TypeLibraryRegistry::Instance().ReleaseAll(); }
};

const ::testing::Environment *const kTypeLibraries = ::testing::AddGlobalTestEnvironment(new TypeLibraries);

}  // namespace
