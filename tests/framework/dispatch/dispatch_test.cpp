/*
 * Calls test controls through IDispatch, the way a script does: a name is turned into a DISPID,
 * and the DISPID is then invoked. An object has several dual interfaces, and both steps walk them
 * from the most derived to the least derived. Interfaces without type information take no part in
 * that walk but can still be queried. The later tests follow a member's failure out through
 * Invoke, where it arrives as DISP_E_EXCEPTION with the details in an EXCEPINFO.
 */
#include <gtest/gtest.h>

#include "qxtest/host_fixture.h"
#include "qxcom/bstr.h"
#include "qxtest/test_controls.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;

class DispatchTest : public HostFixture {
 protected:
  // The object is first held as IqxCtrlBase and then asked for IDispatch, so the object itself
  // decides which of its interfaces answers. The returned pointer keeps it alive once the local
  // one is gone.
  template <typename T>
  ComPtr<IDispatch> Make() {
    ComPtr<IqxCtrlBase> object(qx::com::CreateObject<T>());
    return object.Query<IDispatch>();
  }
};

// Looks up a single name. GetIDsOfNames takes an array of non-const strings, hence the cast.
HRESULT IdOf(IDispatch *dispatch, const OLECHAR *name, DISPID *id) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  return dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, id);
}

// Invokes a member without arguments. The result and the exception record are optional; a caller
// that passes a record owns the strings in it and has to free them.
HRESULT Call(IDispatch *dispatch, DISPID id, WORD flags, Variant *result, EXCEPINFO *exception = nullptr) {
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  UINT argumentError = 0;
  return dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &none, result ? result->Out() : nullptr,
                          exception, &argumentError);
}

TEST_F(DispatchTest, NameOnlyTheLeastDerivedInterfaceHasIsFoundByFallingThrough) {
  // The raw pointer is kept to script the control's list; the smart pointer owns the object.
  auto *threeItems = qx::com::CreateObject<TestComboBox>();
  ComPtr<IDispatch> combo = ComPtr<IqxCtrlBase>(threeItems).Query<IDispatch>();
  threeItems->list = ScriptedList::WithItems({OLESTR("a"), OLESTR("b"), OLESTR("c")});
  DISPID open = 0, count = 0, text = 0;
  ASSERT_EQ(IdOf(combo.Get(), OLESTR("wIsDropDownOpen"), &open), S_OK);
  ASSERT_EQ(IdOf(combo.Get(), OLESTR("wText"), &text), S_OK);
  ASSERT_EQ(IdOf(combo.Get(), OLESTR("witemcount"), &count), S_OK) << "names compare without regard to case";
  DISPID unknown = 0;
  EXPECT_EQ(IdOf(combo.Get(), OLESTR("noSuchMember"), &unknown), DISP_E_UNKNOWNNAME);
  // id started at 0, so DISPID_UNKNOWN shows that the failed lookup wrote it.
  EXPECT_EQ(unknown, DISPID_UNKNOWN);

  Variant result;
  ASSERT_EQ(Call(combo.Get(), count, DISPATCH_PROPERTYGET, &result), S_OK);
  EXPECT_EQ(result.lVal, 3);
  ASSERT_EQ(Call(combo.Get(), open, DISPATCH_PROPERTYGET, &result), S_OK);
  EXPECT_EQ(result.boolVal, VARIANT_FALSE);
  // No interface has this DISPID, so the walk reaches its end and the last answer stands.
  EXPECT_EQ(Call(combo.Get(), 0x7777, DISPATCH_METHOD, &result), DISP_E_MEMBERNOTFOUND);
}

TEST_F(DispatchTest, SharedDispIdIsInvokedOnTheMostDerivedInterface) {
  ComPtr<IDispatch> object = Make<SharedDispIdObject>();
  DISPID which = 0, mostDerived = 0, onlyLeast = 0;
  ASSERT_EQ(IdOf(object.Get(), OLESTR("Which"), &which), S_OK);
  ASSERT_EQ(IdOf(object.Get(), OLESTR("MostDerivedWhich"), &mostDerived), S_OK);
  ASSERT_EQ(IdOf(object.Get(), OLESTR("OnlyLeastDerived"), &onlyLeast), S_OK);
  // The names belong to different interfaces but share one DISPID. Invoke sees only the number, so
  // even an id obtained through Which runs the most derived member.
  ASSERT_EQ(which, mostDerived);

  Variant result;
  ASSERT_EQ(Call(object.Get(), which, DISPATCH_METHOD, &result), S_OK);
  EXPECT_EQ(result.lVal, SharedDispIdObject::kMostDerived);
  // The most derived interface does not have this DISPID, so the call falls through to the least
  // derived one, which answers 7.
  ASSERT_EQ(Call(object.Get(), onlyLeast, DISPATCH_METHOD, &result), S_OK);
  EXPECT_EQ(result.lVal, 7);
}

// The walk over the interfaces goes on only past DISP_E_MEMBERNOTFOUND: a
// member of the most derived interface that fails is the answer, and the
// less derived member of its DISPID never runs.
TEST_F(DispatchTest, TheFirstAnswerOtherThanMemberNotFoundEndsTheWalk) {
  // Member 1 exists on both interfaces, 2 only on the least derived and 9 on neither. The count of
  // least derived calls is 0 even for member 2, which succeeds, so it covers only the member that
  // shares its DISPID.
  const struct {
    const char *what;
    HRESULT mostDerived;
    DISPID id;
    HRESULT result;
    int leastDerivedCalls;
  } cases[] = {
      {"the most derived member succeeds", S_OK, 1, S_OK, 0},
      {"the most derived member fails", E_ACCESSDENIED, 1, DISP_E_EXCEPTION, 0},
      {"only the least derived interface has the member", S_OK, 2, S_OK, 0},
      {"no interface has the member", S_OK, 9, DISP_E_MEMBERNOTFOUND, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // A new object for each case, so that its call counter does not carry over.
    auto *shared = qx::com::CreateObject<SharedDispIdObject>();
    ComPtr<IDispatch> object = ComPtr<IqxCtrlBase>(shared).Query<IDispatch>();
    shared->mostDerivedResult = c.mostDerived;
    Variant result;
    EXCEPINFO exception{};
    EXPECT_EQ(Call(object.Get(), c.id, DISPATCH_METHOD, &result, &exception), c.result);
    EXPECT_EQ(shared->leastDerivedCalls, c.leastDerivedCalls);
    // The caller sees DISP_E_EXCEPTION whatever the member returned; the member's own code, here
    // E_ACCESSDENIED, is found in scode.
    if (c.result == DISP_E_EXCEPTION) {
      EXPECT_EQ(exception.scode, c.mostDerived);
    }
    // The strings in an EXCEPINFO belong to the caller. The record was zeroed and SysFreeString
    // accepts null, so this also works for cases that filled in nothing.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
  }
}

TEST_F(DispatchTest, TypeInformationCountsTheDescribedInterfacesMostDerivedFirst) {
  // Here count is the number of interfaces with type information, and first is the one expected at
  // index 0, the most derived.
  struct Case {
    const char *name;
    ComPtr<IDispatch> object;
    UINT count;
    GUID first;
  } cases[] = {
      {"combo box", Make<TestComboBox>(), 4, __uuidof(IqxWebComboBoxControl)},
      {"list box", Make<TestListBox>(), 3, __uuidof(IqxWebListBoxControl)},
      {"one interface undescribed", Make<SharedDispIdObject>(), 2, __uuidof(IqxTestMostDerived)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    UINT count = 0;
    ASSERT_EQ(c.object->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, c.count);
    ComPtr<ITypeInfo> first;
    ASSERT_EQ(c.object->GetTypeInfo(0, 0x409, first.ReleaseAndGetAddressOf()), S_OK);
    TYPEATTR *attributes = nullptr;
    ASSERT_EQ(first->GetTypeAttr(&attributes), S_OK);
    EXPECT_EQ(attributes->guid, c.first);
    first->ReleaseTypeAttr(attributes);
    ComPtr<ITypeInfo> past;
    // Valid indexes end at count - 1, so count itself is the first one to be refused.
    EXPECT_EQ(c.object->GetTypeInfo(count, 0, past.ReleaseAndGetAddressOf()), DISP_E_BADINDEX);
    EXPECT_EQ(c.object->GetTypeInfo(0, 0, nullptr), E_INVALIDARG);
    EXPECT_EQ(c.object->GetTypeInfoCount(nullptr), E_INVALIDARG);
  }
}

TEST_F(DispatchTest, UndescribedInterfaceIsLeftOutOfNamesButStillAnswered) {
  ComPtr<IDispatch> object = Make<SharedDispIdObject>();
  DISPID id = 0;
  EXPECT_EQ(IdOf(object.Get(), OLESTR("Undescribed"), &id), DISP_E_UNKNOWNNAME);
  Variant result;
  // The interface can be reached neither by name nor by DISPID, only by querying for it as the
  // next line does.
  EXPECT_EQ(Call(object.Get(), 3, DISPATCH_METHOD, &result), DISP_E_MEMBERNOTFOUND);
  EXPECT_TRUE(object.Query<IqxTestUndescribed>());
}

TEST_F(DispatchTest, ObjectWithNoDescribedInterfaceAnswersAClearFailure) {
  ComPtr<IDispatch> object = Make<UndescribedObject>();
  // Starts at 9 so that the 0 below must have been written by the call. Having no type information
  // is a success with a count of zero, not an error.
  UINT count = 9;
  EXPECT_EQ(object->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 0u);
  DISPID id = 0;
  EXPECT_EQ(IdOf(object.Get(), OLESTR("Undescribed"), &id), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(id, DISPID_UNKNOWN);
  Variant result;
  EXPECT_EQ(Call(object.Get(), 3, DISPATCH_METHOD, &result), DISP_E_MEMBERNOTFOUND);
}

TEST_F(DispatchTest, EveryDualInterfaceIsOneObject) {
  ComPtr<IDispatch> dispatch = Make<TestComboBox>();
  ComPtr<IUnknown> identity = dispatch.Query<IUnknown>();
  ComPtr<IqxControlDropDown> dropDown = dispatch.Query<IqxControlDropDown>();
  ComPtr<IqxControlCombo> combo = dispatch.Query<IqxControlCombo>();
  ASSERT_TRUE(dropDown && combo && dispatch.Query<IqxControlComboBox>() &&
              dispatch.Query<IqxControlSyntax>());
  // Under COM's identity rule each interface of an object leads to the same IUnknown pointer,
  // whichever way it was reached.
  EXPECT_EQ(dropDown.Query<IUnknown>(), identity);
  EXPECT_EQ(combo.Query<IqxCtrlBase>().Query<IUnknown>(), identity);
  EXPECT_FALSE(dispatch.Query<IqxTestUndescribed>());

  // The least derived interface's IDispatch answers for the whole object.
  DISPID count = 0;
  EXPECT_EQ(IdOf(dropDown.Get(), OLESTR("wItemCount"), &count), S_OK);
}

TEST_F(DispatchTest, MemberFailureReachesTheCallerAsAnExceptionWithTheErrorInformation) {
  ComPtr<IDispatch> combo = Make<TestComboBox>();
  DISPID open = 0;
  // The control was never given a node key, so opening its drop-down box fails because the control
  // does not exist.
  ASSERT_EQ(IdOf(combo.Get(), OLESTR("OpenDropDown"), &open), S_OK);

  EXCEPINFO exception{};
  Variant result;
  EXPECT_EQ(Call(combo.Get(), open, DISPATCH_METHOD, &result, &exception), DISP_E_EXCEPTION);
  // The error mode was left alone here, and the member's own code arrives in scode. In mode 4,
  // which the next test sets, the same error arrives as E_FAIL.
  EXPECT_EQ(exception.scode, static_cast<SCODE>(0x847CEED2));
  ASSERT_TRUE(exception.bstrDescription);
  EXPECT_EQ(WString(exception.bstrDescription), OLESTR("Error\r\nThe control does not exist.\r\n"));
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
}

// Mode 4 rethrows for callers inside the library; through COM every failure
// leaves as E_FAIL with the encoded record, and nothing unexpected escapes.
TEST_F(DispatchTest, NoFailureLeavesInvokeAsAnException) {
  constexpr GUID kKey = TestKey(41);
  // Gives the host a node with this key, so the bound cases below get past the check that the
  // control exists.
  Host().AddNode({"combo", kKey});
  // Each case provokes one kind of failure: an unbound control does not exist, a bound one that is
  // already open gives a message, and a faulting list throws an exception of an unexpected kind.
  struct Case {
    const char *name;
    bool bound, open, faulting;
    LONG errorMode;
    SCODE scode;
    const OLECHAR *description;
  } cases[] = {
      {"error in mode 4", false, false, false, 4, E_FAIL, OLESTR("Error\r\nThe control does not exist.\r\n")},
      {"message in mode 4", true, true, false, 4, E_FAIL,
       OLESTR("Message\r\nThe drop-down box is already open.\r\n")},
      {"unexpected exception", true, false, true, 1, E_UNEXPECTED,
       OLESTR("Error\r\nAn unexpected error occurred.\r\nAn exception of an unexpected kind reached the "
              "boundary "
              "of a test object: scripted fault.")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto *object = qx::com::CreateObject<TestComboBox>();
    ComPtr<IDispatch> combo = ComPtr<IqxCtrlBase>(object).Query<IDispatch>();
    // Without the key the control stays unbound, which is what the first case needs.
    if (c.bound) object->SetNodeKey(kKey);
    object->list.open = c.open;
    object->list.faultsUnexpectedly = c.faulting;
    ASSERT_EQ(combo.Query<IqxCtrlBase>()->put_ErrorMode(c.errorMode), S_OK);
    DISPID open = 0;
    ASSERT_EQ(IdOf(combo.Get(), OLESTR("OpenDropDown"), &open), S_OK);

    EXCEPINFO exception{};
    Variant result;
    EXPECT_EQ(Call(combo.Get(), open, DISPATCH_METHOD, &result, &exception), DISP_E_EXCEPTION);
    EXPECT_EQ(exception.scode, c.scode);
    // A missing description is compared as empty text, as a string must not be built from a null
    // pointer.
    EXPECT_EQ(WString(exception.bstrDescription ? exception.bstrDescription : OLESTR("")), c.description);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
  }
  // Checked once after the loop: none of the three failures wrote an entry to the host's log.
  EXPECT_TRUE(Host().Log().Entries().empty());
}

}  // namespace
}  // namespace qxOpenAppHook::testing
