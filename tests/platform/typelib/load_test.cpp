// LoadTypeLib and LoadTypeLibEx, and what the loaded library says of itself.
#include <fstream>

#include "qxcom/wstring.h"
#include "qxtest/wine.h"
#include "typelib_fixture.h"

namespace typelib_test {
namespace {

// Loads the test library by several paths and compares what it says of itself with fixed values,
// then covers paths that must fail, the identity and lifetime of type infos, and the search for
// names. LoadFrom runs one test body for each LoadCase, with what as the name of the case; the
// other library tests begin with LoadTestLibrary. Where Windows and Wine differ, WindowsOrWine
// picks the expected value, so each expectation stays exact on both.
struct LoadCase {
  const char *what;
  std::string path;
};

class LoadFrom : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadFrom, AnswersTheLibraryAttributesAndDocumentation) {
  ComPtr<ITypeLib> library;
  ASSERT_EQ(S_OK, LoadTypeLib(qxtest::WindowsPathOf(GetParam().path).c_str(), library.GetAddressOf()));

  TLIBATTR *attr = nullptr;
  ASSERT_EQ(S_OK, library->GetLibAttr(&attr));
  EXPECT_EQ(LIBID_QxTypelibTest, attr->guid);
  EXPECT_EQ(SYS_WIN32, attr->syskind);
  EXPECT_EQ(2, attr->wMajorVerNum);
  EXPECT_EQ(5, attr->wMinorVerNum);
  library->ReleaseTLibAttr(attr);

  BSTR name = nullptr, doc = nullptr, helpFile = nullptr;
  DWORD context = 0;
  ASSERT_EQ(S_OK, library->GetDocumentation(-1, &name, &doc, &context, &helpFile));
  EXPECT_EQ(OLESTR("QxTypelibTest"), Text(name));
  EXPECT_EQ(OLESTR("Calculator library for tests"), Text(doc));
  // Wine answers 0 for the library's help context, which the file holds.
  EXPECT_EQ(qxtest::WindowsOrWine(7u, 0u), context);
  EXPECT_EQ(OLESTR("calculator.hlp"), Text(helpFile));
  for (BSTR text : {name, doc, helpFile}) SysFreeString(text);

  ComPtr<ITypeInfo> info;
  EXPECT_EQ(S_OK, library->GetTypeInfoOfGuid(__uuidof(ICalculator), info.GetAddressOf()));
}

INSTANTIATE_TEST_SUITE_P(TypeLibrary, LoadFrom,
                         ::testing::Values(LoadCase{"TypeLibraryFile", QX_TYPELIB_TEST_TLB},
                                           LoadCase{"ModuleResource", QX_TYPELIB_TEST_MODULE},
                                           LoadCase{"PathInOtherCase",
                                                    [] {
                                                      std::string p = QX_TYPELIB_TEST_TLB;
                                                      // Changes just the three letters of the extension,
                                                      // so that a path ending in .tlb ends in .TLB. The
                                                      // path must end in a three-letter extension for this
                                                      // to hold.
                                                      p.replace(p.size() - 3, 3, "TLB");
                                                      return p;
                                                    }()}),
                         [](const auto &info) { return std::string(info.param.what); });

TEST(LoadTypeLibEx, FailsForWhatIsNoTypeLibrary) {
  const std::string text = ::testing::TempDir() + "not_a_library.txt";
  // The stream is a temporary and closes at the end of this statement, so the text is on disk
  // before the loader opens the file.
  std::ofstream(text) << "MSF is not enough";
  struct {
    const char *what;
    qx::com::WString path;
    HRESULT expected;
  } cases[] = {
      {"missing file", qxtest::WindowsPathOf(QX_TYPELIB_TEST_TLB ".missing"), TYPE_E_CANTLOADLIBRARY},
      {"text file", qxtest::WindowsPathOf(text), TYPE_E_CANTLOADLIBRARY},
      {"the folder of a library", qxtest::WindowsPathOf(QX_TYPELIB_TEST_DIR), TYPE_E_CANTLOADLIBRARY},
  };
  for (const auto &c : cases) {
    // Starts as a pointer that is not null, so that the check below shows the failing call itself
    // wrote null.
    ITypeLib *library = reinterpret_cast<ITypeLib *>(1);
    EXPECT_EQ(c.expected, LoadTypeLibEx(c.path.c_str(), REGKIND_NONE, &library)) << c.what;
    EXPECT_EQ(nullptr, library) << c.what;
  }
  EXPECT_EQ(E_INVALIDARG, LoadTypeLibEx(nullptr, REGKIND_NONE, nullptr));
}

TEST(TypeLibrary, AnswersTypesByIndexAndGuidAsTheSameObjects) {
  ComPtr<ITypeLib> library = LoadTestLibrary();
  ComPtr<ITypeInfo> byGuid = TypeInfoOf(library.Get(), __uuidof(ICalculator));
  UINT index = 0;
  ComPtr<ITypeLib> container;
  // The index given here is the type's place in its library, and the calls below use it to ask for
  // the same type another way.
  ASSERT_EQ(S_OK, byGuid->GetContainingTypeLib(container.GetAddressOf(), &index));
  EXPECT_EQ(library, container);

  ComPtr<ITypeInfo> byIndex;
  ASSERT_EQ(S_OK, library->GetTypeInfo(index, byIndex.GetAddressOf()));
  // Compares pointers: both ways must lead to one object, not to two with equal contents.
  EXPECT_EQ(byGuid, byIndex);
  TYPEKIND kind = TKIND_MAX;
  ASSERT_EQ(S_OK, library->GetTypeInfoType(index, &kind));
  EXPECT_EQ(TKIND_DISPATCH, kind);  // a dual interface is stored as its dispatch half

  BSTR name = nullptr, doc = nullptr;
  ASSERT_EQ(S_OK, library->GetDocumentation(static_cast<INT>(index), &name, &doc, nullptr, nullptr));
  EXPECT_EQ(OLESTR("ICalculator"), Text(name));
  EXPECT_EQ(OLESTR("A calculator"), Text(doc));
  SysFreeString(name);
  SysFreeString(doc);

  const UINT count = library->GetTypeInfoCount();
  // The count is the first index past the end. ReleaseAndGetAddressOf lets go of the type info
  // held so far before the call writes to the pointer.
  EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND, library->GetTypeInfo(count, byIndex.ReleaseAndGetAddressOf()));
  EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND, library->GetTypeInfoType(count, &kind));
  EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND,
            library->GetDocumentation(static_cast<INT>(count), &name, nullptr, nullptr, nullptr));
  // A well-formed GUID that belongs to the library and to none of its types.
  EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND,
            library->GetTypeInfoOfGuid(LIBID_QxTypelibTest, byIndex.ReleaseAndGetAddressOf()));
}

TEST(TypeLibrary, LivesAsLongAsOneOfItsTypeInfos) {
  // The pointer to the library is a temporary, gone at the end of this statement; from then on
  // only the type info can keep the library loaded.
  ComPtr<ITypeInfo> info = TypeInfoOf(LoadTestLibrary().Get(), __uuidof(IScientificCalculator));
  ComPtr<ITypeInfo> base = InterfaceHalfOf(info.Get());
  // Leaves the interface half as the last reference, and the attributes below are read through it.
  info.Reset();
  TYPEATTR *attr = nullptr;
  ASSERT_EQ(S_OK, base->GetTypeAttr(&attr));
  EXPECT_EQ(__uuidof(IScientificCalculator), attr->guid);
  base->ReleaseTypeAttr(attr);
}

// Wine compares names with regard to case, and so finds neither.
TEST(TypeLibrary, FindsNamesWithoutRegardToCase) {
  ComPtr<ITypeLib> library = LoadTestLibrary();
  // An array and not a literal, because IsName writes the spelling it found back into the buffer.
  OLECHAR buffer[] = OLESTR("icalculator");
  BOOL found = FALSE;
  ASSERT_EQ(S_OK, library->IsName(buffer, 0, &found));
  EXPECT_EQ(qxtest::WindowsOrWine(TRUE, FALSE), found);
  // The stored spelling.
  EXPECT_EQ(qx::com::WString(qxtest::WindowsOrWine(OLESTR("ICalculator"), OLESTR("icalculator"))), buffer);

  OLECHAR unknown[] = OLESTR("Subtract");
  ASSERT_EQ(S_OK, library->IsName(unknown, 0, &found));
  // Where the first search succeeded, found was still TRUE before this call, so FALSE here is an
  // answer and not a leftover.
  EXPECT_FALSE(found);

  OLECHAR member[] = OLESTR("SCALE");
  ITypeInfo *infos[2] = {};
  MEMBERID ids[2] = {};
  // Goes in as the room in the two arrays and comes back as the number of matches.
  USHORT count = 2;
  ASSERT_EQ(S_OK, library->FindName(member, 0, infos, ids, &count));
  ASSERT_EQ(qxtest::WindowsOrWine(1, 0), count);
  // Without a match there is no type info to compare or release.
  if (count == 0) return;
  EXPECT_EQ(10, ids[0]);
  EXPECT_EQ(TypeInfoOf(library.Get(), __uuidof(IScientificCalculator)).Get(), infos[0]);
  // FindName hands over a reference with each match, and this array of plain pointers does not
  // release it by itself.
  infos[0]->Release();
}

}  // namespace
}  // namespace typelib_test
