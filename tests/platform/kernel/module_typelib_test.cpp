// LoadTypeLibEx on a module file reads the module's type-library resource 1.
#include <gtest/gtest.h>

#include <oleauto.h>
#include <windows.h>

#include "module_test_support.h"

namespace {

// The library of fixtures/kernel_fixture.idl.
constexpr GUID kFixtureLibrary = {
    0x6A1F0C52, 0x3B7D, 0x4E8A, {0x9F, 0x21, 0x5C, 0x4D, 0x3B, 0x2A, 0x19, 0x08}};
// Differs from the library's GUID in the last byte only, 0x09 against 0x08.
constexpr GUID kFixtureInterface = {
    0x6A1F0C52, 0x3B7D, 0x4E8A, {0x9F, 0x21, 0x5C, 0x4D, 0x3B, 0x2A, 0x19, 0x09}};

TEST(ModuleTypeLibrary, LoadsFromTheModuleFileWithoutLoadingTheModule) {
  ITypeLib *library = nullptr;
  ASSERT_EQ(LoadTypeLibEx(kernel_test::TestModulePath().c_str(), REGKIND_NONE, &library), S_OK);
  // Holds only while nothing else in the process has the module mapped, so a test that leaves it
  // loaded would make this one fail.
  EXPECT_EQ(GetModuleHandleW(OLESTR("KernelTestModule.dll")), nullptr);
  TLIBATTR *attributes = nullptr;
  ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->guid, kFixtureLibrary);
  library->ReleaseTLibAttr(attributes);
  ITypeInfo *info = nullptr;
  // Not asserted, so that a failure still reaches the release of the library below.
  EXPECT_EQ(library->GetTypeInfoOfGuid(kFixtureInterface, &info), S_OK);
  if (info) info->Release();
  library->Release();
}

// Besides the error code, the out pointer must be null afterwards, so a caller has nothing to
// release.
TEST(ModuleTypeLibrary, AModuleWithoutOneIsRefused) {
  ITypeLib *library = nullptr;
  EXPECT_EQ(LoadTypeLibEx(kernel_test::PlainModulePath().c_str(), REGKIND_NONE, &library),
            TYPE_E_CANTLOADLIBRARY);
  EXPECT_EQ(library, nullptr);
}

}  // namespace
