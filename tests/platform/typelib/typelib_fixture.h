// Shared pieces of the type library tests: the test library's paths as a
// Windows program names them, and its loaded type infos.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include <oleauto.h>

#include "qxcom/com_ptr.h"
#include "typelib_test.h"

namespace typelib_test {

using qx::com::ComPtr;

// Z:\ is the POSIX root, under Wine as on our layer.
inline std::u16string WindowsPath(const std::string &posix) {
  std::u16string path = u"Z:";
  for (char c : posix) path += c == '/' ? u'\\' : static_cast<char16_t>(c);
  return path;
}

inline ComPtr<ITypeLib> LoadTestLibrary() {
  ComPtr<ITypeLib> library;
  EXPECT_EQ(S_OK, LoadTypeLibEx(WindowsPath(QX_TYPELIB_TEST_TLB).c_str(), REGKIND_NONE,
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
inline std::string Utf8(const std::u16string &text) { return std::string(text.begin(), text.end()); }

inline std::u16string Text(BSTR text) { return text ? std::u16string(text, SysStringLen(text)) : u"(null)"; }

}  // namespace typelib_test
