// Method-call descriptions as the host reads them: by slot of
// IqxMethodCallInformation, and through a dispatch interface that has nothing.
#include <gtest/gtest.h>

#include "framework/method_call/method_call_information.h"
#include "qxcom/bstr.h"
#include "qxcom/module_lock.h"

namespace qxOpenAppHook {
namespace {

using qx::com::Bstr;
using qx::com::ComPtr;
using qx::com::WString;

// Tests take a prefix of these three names by passing a smaller count.
constexpr const OLECHAR *kSlObjectParameters[] = {OLESTR("Name"), OLESTR("Caption"), OLESTR("Index")};

// The count starts at -1, so a getter that returned S_OK without writing would not pass for one
// that reported zero parameters.
LONG ParameterCount(IqxMethodCallInformation *information) {
  LONG count = -1;
  EXPECT_EQ(information->get_ParameterCount(&count), S_OK);
  return count;
}

WString ParameterName(IqxMethodCallInformation *information, LONG index) {
  Bstr name;
  EXPECT_EQ(information->get_ParameterName(index, name.Out()), S_OK);
  return name.Str();
}

TEST(MethodCallInformationTest, DescribesAVisibleMethodWithItsParameters) {
  ComPtr<IqxMethodCallInformation> information =
      CreateMethodCallInformation(OLESTR("SlObject"), kSlObjectParameters, 3);
  ASSERT_TRUE(information);
  // The count belongs to the module, not to this object, so the check also needs every object of
  // earlier tests to be released by now.
  EXPECT_EQ(qx::com::ModuleLock::Count(), 1) << "a live object holds the module";

  Bstr name;
  EXPECT_EQ(information->get_MethodName(name.Out()), S_OK);
  EXPECT_EQ(name.Str(), OLESTR("SlObject"));
  // Each flag starts as the opposite of the expected answer, so the check fails if the getter
  // leaves it alone.
  VARIANT_BOOL isMethod = VARIANT_FALSE;
  EXPECT_EQ(information->get_IsMethod(&isMethod), S_OK);
  EXPECT_EQ(isMethod, VARIANT_TRUE);
  VARIANT_BOOL isHidden = VARIANT_TRUE;
  EXPECT_EQ(information->get_IsHidden(&isHidden), S_OK);
  EXPECT_EQ(isHidden, VARIANT_FALSE);

  EXPECT_EQ(ParameterCount(information.Get()), 3);
  EXPECT_EQ(ParameterName(information.Get(), 0), OLESTR("Name"));
  EXPECT_EQ(ParameterName(information.Get(), 1), OLESTR("Caption"));
  EXPECT_EQ(ParameterName(information.Get(), 2), OLESTR("Index"));
}

TEST(MethodCallInformationTest, TakesTheFirstCountNames) {
  // Each pair is the count passed in and the number of names kept. A negative count is taken as
  // none: -1 gives 0, not an error and not a read before the array.
  const std::pair<LONG, LONG> cases[] = {{0, 0}, {2, 2}, {-1, 0}};
  for (const auto &[count, kept] : cases) {
    SCOPED_TRACE(count);
    ComPtr<IqxMethodCallInformation> information =
        CreateMethodCallInformation(OLESTR("SlApplication"), kSlObjectParameters, count);
    ASSERT_TRUE(information);
    EXPECT_EQ(ParameterCount(information.Get()), kept);
  }
}

TEST(MethodCallInformationTest, AnIndexOutsideTheNamesIsRefusedAndWritesNothing) {
  ComPtr<IqxMethodCallInformation> information =
      CreateMethodCallInformation(OLESTR("SlObject"), kSlObjectParameters, 2);
  // Two names are kept, so 0 and 1 are the valid indexes. Index 2 is refused although the source
  // array has a third name there.
  for (const LONG index : {-1, 2, 3}) {
    SCOPED_TRACE(index);
    // The array is only a recognisable address, not an allocated BSTR, so it must not be freed.
    // The last check compares pointers, which shows that the refused call did not even set the
    // result to null.
    OLECHAR untouched[] = OLESTR("untouched");
    BSTR name = untouched;
    EXPECT_EQ(information->get_ParameterName(index, &name), E_INVALIDARG);
    EXPECT_EQ(name, untouched);
  }
}

TEST(MethodCallInformationTest, DispatchHasNoTypeInformationAndNoMembers) {
  ComPtr<IqxMethodCallInformation> information = CreateMethodCallInformation(OLESTR("SlObject"), nullptr, 0);
  ComPtr<IDispatch> dispatch = information.Query<IDispatch>();
  ASSERT_TRUE(dispatch);
  // Going to IDispatch and back must give the same pointer, and both routes to IUnknown must
  // agree, as COM's identity rule asks.
  EXPECT_EQ(dispatch.Query<IqxMethodCallInformation>(), information) << "one object behind both interfaces";
  EXPECT_EQ(dispatch.Query<IUnknown>(), information.Query<IUnknown>());

  UINT count = 7;
  EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 0u);
  // This pointer is never used as type information. It is merely non-null, so that the null check
  // below proves the call cleared it while returning S_OK.
  ITypeInfo *typeInfo = reinterpret_cast<ITypeInfo *>(dispatch.Get());
  EXPECT_EQ(dispatch->GetTypeInfo(0, 0, &typeInfo), S_OK);
  EXPECT_EQ(typeInfo, nullptr);

  LPOLESTR names[] = {const_cast<LPOLESTR>(OLESTR("MethodName"))};
  DISPID dispId = 0;
  EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &dispId), E_NOTIMPL);
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  EXPECT_EQ(dispatch->Invoke(0x1302, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr, nullptr),
            E_NOTIMPL);
}

}  // namespace
}  // namespace qxOpenAppHook
