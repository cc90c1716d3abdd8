// Names to DISPIDs: ITypeInfo::GetIDsOfNames, and DispGetIDsOfNames behind
// an object's IDispatch.
#include <vector>

#include "test_calculator.h"
#include "qxcom/wstring.h"

namespace typelib_test {
namespace {

// Asks for the same names twice, once from the type info and once through the object's IDispatch,
// and expects equal ids and results from both. In a case the first name is a member and the rest
// are its parameters. An unknown parameter spoils only its own id, while an unknown member leaves
// every id DISPID_UNKNOWN, as there is nothing to look the parameters up in.
struct NamesCase {
  std::vector<qx::com::WString> names;
  std::vector<DISPID> ids;
  HRESULT expected;
};

const NamesCase kNamesCases[] = {
    {{OLESTR("Add")}, {2}, S_OK},
    {{OLESTR("aDD")}, {2}, S_OK},
    {{OLESTR("VALUE")}, {1}, S_OK},
    {{OLESTR("Scale")}, {10}, S_OK},
    {{OLESTR("twice")}, {3}, S_OK},  // inherited from ICalculator
    {{OLESTR("FAIL")}, {16}, S_OK},  // ICalculator's name too: the most derived member answers
    {{OLESTR("QueryInterface")}, {0x60000000}, S_OK},
    {{OLESTR("Add"), OLESTR("ADDEND"), OLESTR("augend")},
     {2, 1, 0},
     S_OK},  // parameters answer their positions
    {{OLESTR("Add"), OLESTR("nothing"), OLESTR("augend")}, {2, DISPID_UNKNOWN, 0}, DISP_E_UNKNOWNNAME},
    {{OLESTR("Subtract"), OLESTR("augend")}, {DISPID_UNKNOWN, DISPID_UNKNOWN}, DISP_E_UNKNOWNNAME},
};

// The pointers lead into the strings of c and own nothing, so c must outlive them. The cast is
// there because the interface takes names that are not const.
std::vector<LPOLESTR> NamePointers(const NamesCase &c) {
  std::vector<LPOLESTR> pointers;
  for (const auto &name : c.names) pointers.push_back(const_cast<LPOLESTR>(name.c_str()));
  return pointers;
}

TEST(GetIDsOfNames, ThroughTheTypeInfoAndThroughDispGetIDsOfNames) {
  ComPtr<ITypeLib> library = LoadTestLibrary();
  ComPtr<ITypeInfo> info = TypeInfoOf(library.Get(), __uuidof(IScientificCalculator));
  ComPtr<TestCalculator> object = qx::com::MakeObject<TestCalculator>(info.Get());
  for (const NamesCase &c : kNamesCases) {
    std::vector<LPOLESTR> names = NamePointers(c);
    const UINT count = static_cast<UINT>(names.size());
    // Filled with a number that no case expects, so that an entry the call leaves unwritten fails
    // the comparison.
    std::vector<DISPID> ids(count, 12345);
    EXPECT_EQ(c.expected, info->GetIDsOfNames(names.data(), count, ids.data())) << Utf8(c.names[0]);
    EXPECT_EQ(c.ids, ids) << Utf8(c.names[0]);
    std::vector<DISPID> viaObject(count, 12345);
    EXPECT_EQ(c.expected,
              object->GetIDsOfNames(IID_NULL, names.data(), count, LOCALE_USER_DEFAULT, viaObject.data()));
    EXPECT_EQ(c.ids, viaObject) << Utf8(c.names[0]);
  }
}

TEST(GetIDsOfNames, InterfaceHalfFindsInheritedMembersToo) {
  ComPtr<ITypeLib> library = LoadTestLibrary();
  // The dispatch half is a temporary and is released after this statement; the interface half is
  // used on its own from here.
  ComPtr<ITypeInfo> vtable =
      InterfaceHalfOf(TypeInfoOf(library.Get(), __uuidof(IScientificCalculator)).Get());
  LPOLESTR names[] = {const_cast<LPOLESTR>(OLESTR("Add")), const_cast<LPOLESTR>(OLESTR("sum"))};
  DISPID ids[2] = {};
  ASSERT_EQ(S_OK, vtable->GetIDsOfNames(names, 2, ids));
  EXPECT_EQ(2, ids[0]);
  // Add has the parameters augend, addend and sum, at positions 0, 1 and 2.
  EXPECT_EQ(2, ids[1]);  // the retval is a parameter of the interface half
}

}  // namespace
}  // namespace typelib_test
