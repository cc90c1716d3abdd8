// Name lookup and invocation through the type information of an interface
// that extends IUnknown (automation-compatible, not dual): the standard
// dispatch serves such an interface as it serves the interface half of a
// dual one, with the slots counted from IUnknown's.
#include <vector>

#include "qxcom/object.h"
#include "qxcom/variant.h"
#include "typelib_fixture.h"

namespace typelib_test {
namespace {

using qx::com::Variant;
using qx::com::WString;

// Comes to 0x80040301: the failure bit, FACILITY_ITF and 0x301. It differs from every DISP_E_
// code, so finding it in an EXCEPINFO proves that the member itself ran and failed.
constexpr HRESULT kRefusal = MAKE_HRESULT(1, FACILITY_ITF, 0x301);

// IGreeter's slots, with an IDispatch over its type information.
class TestGreeter : public qx::com::ComObject<qx::com::MultiThreaded, IGreeter, IDispatch> {
 public:
  explicit TestGreeter(ITypeInfo *info) : info_(info) {}

  WString greeting = OLESTR("Hello");

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
    *count = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo **info) override {
    // Index 0 is the only one there is, in step with the count of 1 above.
    if (index != 0) return DISP_E_BADINDEX;
    return info_.CopyTo(info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID, DISPID *ids) override {
    return DispGetIDsOfNames(info_.Get(), names, count, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                                   EXCEPINFO *exception, UINT *argError) override {
    // The call goes through the vtable of the pointer given here, at the slot offset the type
    // information records. It must therefore be the IGreeter pointer: slot 3 of the IDispatch
    // vtable is GetTypeInfoCount, not get_Greeting.
    return DispInvoke(static_cast<IGreeter *>(this), info_.Get(), id, flags, params, result, exception,
                      argError);
  }

  HRESULT STDMETHODCALLTYPE get_Greeting(BSTR *out) override {
    *out = SysAllocStringLen(greeting.data(), static_cast<UINT>(greeting.size()));
    // An empty greeting still gives a non-null, zero-length BSTR, so null can only mean that the
    // allocation failed.
    return *out ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE put_Greeting(BSTR in) override {
    greeting = Text(in);
    return S_OK;
  }
  // Zero or negative times skip the loop and answer an empty string with S_OK.
  HRESULT STDMETHODCALLTYPE Repeat(BSTR word, LONG times, BSTR *repeated) override {
    WString text;
    for (LONG i = 0; i < times; ++i) text += Text(word);
    *repeated = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *repeated ? S_OK : E_OUTOFMEMORY;
  }
  // Fails without setting any error info, so the code is all that a caller learns.
  HRESULT STDMETHODCALLTYPE Refuse() override { return kRefusal; }

 private:
  ComPtr<ITypeInfo> info_;
};

class CustomInterfaceInvokeTest : public ::testing::Test {
 protected:
  DISPID IdOf(const OLECHAR *name) {
    // GetIDsOfNames takes names as non-const pointers, hence the writable copy.
    WString copy(name);
    LPOLESTR names[] = {copy.data()};
    DISPID id = DISPID_UNKNOWN;
    // A failed expectation does not stop the test; the caller then gets DISPID_UNKNOWN unless the
    // lookup wrote something else.
    EXPECT_EQ(S_OK, Dispatch()->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) << Utf8(copy);
    return id;
  }

  // Arguments in declaration order; a put passes its value as the named
  // property-put argument.
  HRESULT Call(DISPID id, WORD flags, std::vector<Variant> args, VARIANT *result,
               EXCEPINFO *exception = nullptr) {
    // DISPPARAMS wants the last argument first: Repeat("ab", "3") is passed as {"3", "ab"}. These
    // are plain VARIANTs that share their strings with args, so args has to live until Invoke
    // returns.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    // A local of its own because params points to it during the call. With one named argument it
    // names reversed[0], the last argument in declaration order, which is the value being put.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), flags == DISPATCH_PROPERTYPUT ? &put : nullptr,
                      static_cast<UINT>(reversed.size()), flags == DISPATCH_PROPERTYPUT ? 1u : 0u};
    UINT argError = 0;
    return Dispatch()->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, exception,
                              &argError);
  }

  IDispatch *Dispatch() { return static_cast<IDispatch *>(object_.Get()); }

  // The order of these three members matters: each is initialised from the one before it.
  // GoogleTest builds a new fixture for each test, so each one starts with the greeting "Hello".
  ComPtr<ITypeLib> library_ = LoadTestLibrary();
  ComPtr<ITypeInfo> info_ = TypeInfoOf(library_.Get(), __uuidof(IGreeter));
  ComPtr<TestGreeter> object_ = qx::com::MakeObject<TestGreeter>(info_.Get());
};

TEST_F(CustomInterfaceInvokeTest, TheTypeIsAnInterfaceWhoseSlotsFollowIUnknowns) {
  TYPEATTR *attr = nullptr;
  ASSERT_EQ(S_OK, info_->GetTypeAttr(&attr));
  EXPECT_EQ(TKIND_INTERFACE, attr->typekind);
  EXPECT_EQ(1, attr->cImplTypes);
  // The getter and the setter of Greeting count separately, then come Repeat and Refuse. The three
  // methods of IUnknown are not counted, being the base's own.
  EXPECT_EQ(4, attr->cFuncs);
  EXPECT_EQ(0, attr->wTypeFlags & TYPEFLAG_FDUAL);
  EXPECT_NE(0, attr->wTypeFlags & TYPEFLAG_FOLEAUTOMATION);
  // Released here because attr is used again below for the base interface.
  info_->ReleaseTypeAttr(attr);

  FUNCDESC *first = nullptr;
  ASSERT_EQ(S_OK, info_->GetFuncDesc(0, &first));
  EXPECT_EQ(0x1101, first->memid);
  // QueryInterface, AddRef and Release take slots 0 to 2, so the first own member is at slot 3:
  // byte offset 24 with 8-byte pointers.
  EXPECT_EQ(static_cast<SHORT>(3 * sizeof(void *)), first->oVft);
  info_->ReleaseFuncDesc(first);

  HREFTYPE base = 0;
  ComPtr<ITypeInfo> baseInfo;
  // An HREFTYPE has meaning only to the type information that gave it out, so the same info_ has
  // to resolve it.
  ASSERT_EQ(S_OK, info_->GetRefTypeOfImplType(0, &base));
  ASSERT_EQ(S_OK, info_->GetRefTypeInfo(base, baseInfo.ReleaseAndGetAddressOf()));
  ASSERT_EQ(S_OK, baseInfo->GetTypeAttr(&attr));
  EXPECT_EQ(IID_IUnknown, attr->guid);
  baseInfo->ReleaseTypeAttr(attr);
}

TEST_F(CustomInterfaceInvokeTest, NamesAreFoundInTheInterfacesOwnMembers) {
  EXPECT_EQ(0x1101, IdOf(OLESTR("Greeting")));
  EXPECT_EQ(0x1102, IdOf(OLESTR("Repeat")));
  EXPECT_EQ(0x1103, IdOf(OLESTR("Refuse")));

  WString unknown(OLESTR("Farewell"));
  LPOLESTR names[] = {unknown.data()};
  // Starts at 0 rather than DISPID_UNKNOWN, so the last check shows that the failed lookup wrote
  // the value.
  DISPID id = 0;
  EXPECT_EQ(DISP_E_UNKNOWNNAME, Dispatch()->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
  EXPECT_EQ(DISPID_UNKNOWN, id);
}

TEST_F(CustomInterfaceInvokeTest, PropertiesAndMethodsReachTheirSlots) {
  const WORD getOrCall = DISPATCH_PROPERTYGET | DISPATCH_METHOD;  // as script engines ask
  Variant result;
  ASSERT_EQ(S_OK, Call(0x1101, getOrCall, {}, result.Out()));
  ASSERT_EQ(VT_BSTR, result.vt);
  EXPECT_EQ(OLESTR("Hello"), Text(result.bstrVal));

  ASSERT_EQ(S_OK, Call(0x1101, DISPATCH_PROPERTYPUT, {Variant::Text(OLESTR("Welcome"))}, nullptr));
  EXPECT_EQ(OLESTR("Welcome"), object_->greeting);

  // The count arrives as text and is coerced to the parameter's type.
  Variant repeated;
  ASSERT_EQ(S_OK, Call(0x1102, DISPATCH_METHOD, {Variant::Text(OLESTR("ab")), Variant::Text(OLESTR("3"))},
                       repeated.Out()));
  ASSERT_EQ(VT_BSTR, repeated.vt);
  EXPECT_EQ(OLESTR("ababab"), Text(repeated.bstrVal));
}

TEST_F(CustomInterfaceInvokeTest, FailuresAreTheStandardOnes) {
  Variant result;
  EXPECT_EQ(DISP_E_MEMBERNOTFOUND, Call(0x1199, DISPATCH_METHOD, {}, result.Out()));
  // Repeat needs word and times. The BSTR it returns is the call's result and is not counted as an
  // argument, so "ab" alone is one too few.
  EXPECT_EQ(DISP_E_BADPARAMCOUNT, Call(0x1102, DISPATCH_METHOD, {Variant::Text(OLESTR("ab"))}, result.Out()));

  EXCEPINFO exception{};
  ASSERT_EQ(DISP_E_EXCEPTION, Call(0x1103, DISPATCH_METHOD, {}, result.Out(), &exception));
  EXPECT_EQ(kRefusal, exception.scode);
  // The caller owns these strings. Refuse gives no texts, and SysFreeString accepts null, so no
  // check is needed.
  for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile})
    SysFreeString(text);
}

}  // namespace
}  // namespace typelib_test
