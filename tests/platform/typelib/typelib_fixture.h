// Shared pieces of the type library tests: the test library's paths as a
// Windows program names them, and its loaded type infos.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include <oleauto.h>

#include "qxcom/com_ptr.h"
#include "typelib_test.h"
#include "qxcom/wstring.h"
#include "qxtest/windows_path.h"

namespace typelib_test {

using qx::com::ComPtr;

inline ComPtr<ITypeLib> LoadTestLibrary() {
  ComPtr<ITypeLib> library;
  EXPECT_EQ(S_OK, LoadTypeLibEx(qxtest::WindowsPathOf(QX_TYPELIB_TEST_TLB).c_str(), REGKIND_NONE,
                                library.ReleaseAndGetAddressOf()));
  return library;
}

inline ComPtr<ITypeInfo> TypeInfoOf(ITypeLib *library, REFGUID guid) {
  ComPtr<ITypeInfo> info;
  EXPECT_EQ(S_OK, library->GetTypeInfoOfGuid(guid, info.ReleaseAndGetAddressOf()));
  return info;
}

// The interface half of a dual interface.
inline ComPtr<ITypeInfo> InterfaceHalfOf(ITypeInfo *dispatchHalf) {
  HREFTYPE ref = 0;
  ComPtr<ITypeInfo> info;
  EXPECT_EQ(S_OK, dispatchHalf->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref));
  EXPECT_EQ(S_OK, dispatchHalf->GetRefTypeInfo(ref, info.ReleaseAndGetAddressOf()));
  return info;
}

// For failure messages: the test texts are ASCII.
inline std::string Utf8(const qx::com::WString &text) { return std::string(text.begin(), text.end()); }

inline qx::com::WString Text(BSTR text) {
  return text ? qx::com::WString(text, SysStringLen(text)) : OLESTR("(null)");
}

}  // namespace typelib_test
