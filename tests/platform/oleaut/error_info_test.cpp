// Error information objects and the current error object of each thread.
#include <gtest/gtest.h>

#include <thread>

#include "ole_text.h"
#include "qxtest/wine.h"
#include "value_object.h"

namespace {

// An arbitrary value that differs from GUID_NULL, so a test can tell a GUID that was written from
// one that was left alone.
const GUID kSource = {0x8EF9461B, 0x9251, 0x4BAB, {0x83, 0x05, 0xEB, 0x42, 0x31, 0x3D, 0x41, 0x12}};

// A new error object, seen through both of its interfaces.
struct ErrorObject {
  // Each of the two pointers owns one reference: CreateErrorInfo hands out the first and
  // QueryInterface adds the second. The destructor gives both back, so a test that passes info on
  // must not release it on this struct's behalf.
  ICreateErrorInfo *create = nullptr;
  IErrorInfo *info = nullptr;
  ErrorObject() {
    EXPECT_EQ(CreateErrorInfo(&create), S_OK);
    EXPECT_EQ(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void **>(&info)), S_OK);
  }
  ~ErrorObject() {
    info->Release();
    create->Release();
  }
  // The reference count as AddRef and Release report it.
  ULONG Count() {
    // Release returns the count after its own decrement, so the pair leaves the count as it was
    // and reports it: with 2 references, AddRef makes 3 and Release answers 2. The tests compare
    // two such readings instead of expecting a fixed number.
    info->AddRef();
    return info->Release();
  }
};

// Calls one of the text getters through a member pointer, copies the result and frees the BSTR,
// which belongs to the caller. TextOf turns a null BSTR into the empty text, so a test that must
// see the null itself calls the getter directly.
OleString Read(HRESULT (STDMETHODCALLTYPE IErrorInfo::*getter)(BSTR *), IErrorInfo *info) {
  BSTR text = nullptr;
  EXPECT_EQ((info->*getter)(&text), S_OK);
  OleString result = TextOf(text);
  SysFreeString(text);
  return result;
}

TEST(ErrorInfo, AnswersWhatWasWritten) {
  ErrorObject error;
  EXPECT_EQ(error.create->SetGUID(kSource), S_OK);
  EXPECT_EQ(error.create->SetSource(const_cast<LPOLESTR>(OLESTR("Quorvix"))), S_OK);
  EXPECT_EQ(error.create->SetDescription(const_cast<LPOLESTR>(OLESTR("Error\r\nThe item was not found."))),
            S_OK);
  EXPECT_EQ(error.create->SetHelpFile(const_cast<LPOLESTR>(OLESTR("help.chm"))), S_OK);
  EXPECT_EQ(error.create->SetHelpContext(42), S_OK);

  GUID guid = GUID_NULL;
  EXPECT_EQ(error.info->GetGUID(&guid), S_OK);
  EXPECT_TRUE(IsEqualGUID(guid, kSource));
  EXPECT_EQ(Read(&IErrorInfo::GetSource, error.info), OLESTR("Quorvix"));
  EXPECT_EQ(Read(&IErrorInfo::GetDescription, error.info), OLESTR("Error\r\nThe item was not found."));
  EXPECT_EQ(Read(&IErrorInfo::GetHelpFile, error.info), OLESTR("help.chm"));
  DWORD context = 0;
  EXPECT_EQ(error.info->GetHelpContext(&context), S_OK);
  EXPECT_EQ(context, 42u);
}

TEST(ErrorInfo, StartsBlankAndANullTextClearsAField) {
  ErrorObject error;
  // Starts from a value that is not null, so that the comparison shows whether GetGUID wrote to
  // its out-argument at all.
  GUID guid = kSource;
  EXPECT_EQ(error.info->GetGUID(&guid), S_OK);
  // Wine does not write the GUID of a new object.
  EXPECT_TRUE(IsEqualGUID(guid, qxtest::WindowsOrWine(GUID_NULL, kSource)));
  // The out-argument goes in holding a real string, so a null afterwards proves that the getter
  // wrote it. The second pointer, stale, keeps the allocation reachable for SysFreeString once
  // text has been overwritten.
  BSTR stale = SysAllocString(OLESTR("stale"));
  BSTR text = stale;
  EXPECT_EQ(error.info->GetDescription(&text), S_OK);
  EXPECT_EQ(text, nullptr) << "no description, and the out-argument says so";
  SysFreeString(stale);
  DWORD context = 7;
  EXPECT_EQ(error.info->GetHelpContext(&context), S_OK);
  EXPECT_EQ(context, 0u);

  // The field needs a text first, otherwise the null below would have nothing to clear.
  error.create->SetSource(const_cast<LPOLESTR>(OLESTR("set")));
  EXPECT_EQ(error.create->SetSource(nullptr), S_OK);
  EXPECT_EQ(Read(&IErrorInfo::GetSource, error.info), OleString());
}

// Calls the methods by their position in the function table, as a binary caller built against the
// SDK does. Calls by name would still pass if an interface declared its methods in another order,
// because the compiler would follow that order on both sides.
TEST(ErrorInfo, SlotsFollowTheSdkOrder) {
  ErrorObject error;
  using SetText = HRESULT(STDMETHODCALLTYPE *)(ICreateErrorInfo *, LPOLESTR);
  using GetText = HRESULT(STDMETHODCALLTYPE *)(IErrorInfo *, BSTR *);
  // A COM interface pointer points at a pointer to its function table, hence the triple
  // indirection. Slots 0 to 2 belong to IUnknown and slot 3 to the GUID method, so the source,
  // description and help file setters and getters share the indexes 4, 5 and 6.
  auto slot = [](void *object, int index) { return (*static_cast<void ***>(object))[index]; };
  const struct {
    int index;
    HRESULT (STDMETHODCALLTYPE IErrorInfo::*getter)(BSTR *);
  } cases[] = {
      {4, &IErrorInfo::GetSource},
      {5, &IErrorInfo::GetDescription},
      {6, &IErrorInfo::GetHelpFile},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.index);
    auto set = reinterpret_cast<SetText>(slot(error.create, c.index));
    // A slot is called as a plain function, so the object has to be passed explicitly as the first
    // argument.
    ASSERT_EQ(set(error.create, const_cast<LPOLESTR>(OLESTR("through the slot"))), S_OK);
    // Writing by slot and reading by name checks the setter's position; the read by slot below
    // then checks the getter's.
    EXPECT_EQ(Read(c.getter, error.info), OLESTR("through the slot"));
    BSTR text = nullptr;
    auto get = reinterpret_cast<GetText>(slot(error.info, c.index));
    ASSERT_EQ(get(error.info, &text), S_OK);
    EXPECT_EQ(TextOf(text), OLESTR("through the slot"));
    SysFreeString(text);
  }

  ValueObject object;
  using Invoke = HRESULT(STDMETHODCALLTYPE *)(IDispatch *, DISPID, REFIID, LCID, WORD, DISPPARAMS *,
                                              VARIANT *, EXCEPINFO *, UINT *);
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  // The cast to IDispatch comes before the conversion to void *, which would otherwise keep the
  // address of the whole object and might miss the table of this interface. Invoke is slot 6,
  // after three IUnknown and three other IDispatch methods.
  auto invoke = reinterpret_cast<Invoke>(slot(static_cast<IDispatch *>(&object), 6));
  invoke(&object, 5, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr);
  // The count shows that the slot led to Invoke, and the member shows that its arguments arrived
  // in the right places.
  EXPECT_EQ(object.Invocations(), 1);
  EXPECT_EQ(object.LastMember(), 5);
}

TEST(ThreadErrorInfo, ReadingHandsTheObjectOverAndClearsIt) {
  ErrorObject error;
  const ULONG before = error.Count();
  ASSERT_EQ(SetErrorInfo(0, error.info), S_OK);
  EXPECT_EQ(error.Count(), before + 1) << "the thread holds a reference";

  IErrorInfo *read = nullptr;
  ASSERT_EQ(GetErrorInfo(0, &read), S_OK);
  EXPECT_EQ(read, error.info);
  EXPECT_EQ(error.Count(), before + 1) << "the thread's reference went to the caller";
  // Gives back the reference that GetErrorInfo moved from the thread to the caller.
  read->Release();

  // A pointer that is not null goes in, so the null below shows that S_FALSE still writes the
  // out-argument.
  read = error.info;
  EXPECT_EQ(GetErrorInfo(0, &read), S_FALSE);
  EXPECT_EQ(read, nullptr);
}

TEST(ThreadErrorInfo, SettingReplacesAndNullClears) {
  ErrorObject first;
  ErrorObject second;
  const ULONG count = first.Count();
  SetErrorInfo(0, first.info);
  SetErrorInfo(0, second.info);
  EXPECT_EQ(first.Count(), count) << "the replaced object was released";
  // Also leaves this thread without an error object, which would otherwise outlive the test and be
  // seen by the next one.
  EXPECT_EQ(SetErrorInfo(0, nullptr), S_OK);
  IErrorInfo *read = nullptr;
  EXPECT_EQ(GetErrorInfo(0, &read), S_FALSE);
}

TEST(ThreadErrorInfo, EachThreadHasItsOwn) {
  ErrorObject mine;
  ErrorObject theirs;
  SetErrorInfo(0, mine.info);
  HRESULT seenThere = E_FAIL;
  IErrorInfo *readThere = nullptr;
  // The checks wait until after join, when the captured results are complete and the other thread
  // has both set and taken back its object.
  std::thread([&] {
    seenThere = GetErrorInfo(0, &readThere);
    SetErrorInfo(0, theirs.info);
    IErrorInfo *own = nullptr;
    GetErrorInfo(0, &own);
    if (own == theirs.info) own->Release();
  }).join();
  EXPECT_EQ(seenThere, S_FALSE);
  EXPECT_EQ(readThere, nullptr);
  IErrorInfo *read = nullptr;
  // The other thread's set and read did not disturb the object that this thread set before
  // starting it.
  ASSERT_EQ(GetErrorInfo(0, &read), S_OK);
  EXPECT_EQ(read, mine.info);
  read->Release();
}

TEST(ThreadErrorInfo, AThreadThatEndsReleasesItsObject) {
  ErrorObject error;
  const ULONG count = error.Count();
  // The thread ends without clearing its object, so the count can return to its old value only
  // through the cleanup at thread exit, which join waits for.
  std::thread([&] { SetErrorInfo(0, error.info); }).join();
  EXPECT_EQ(error.Count(), count);
}

TEST(ThreadErrorInfo, TheReservedArgumentMustBeZero) {
  ErrorObject error;
  EXPECT_EQ(SetErrorInfo(1, error.info), E_INVALIDARG);
  IErrorInfo *read = nullptr;
  EXPECT_EQ(GetErrorInfo(1, &read), E_INVALIDARG);
  // The refused set must leave no object behind. This relies on the thread having none at the
  // start, which is why the tests above take back or clear what they set.
  EXPECT_EQ(GetErrorInfo(0, &read), S_FALSE) << "nothing was set";
}

}  // namespace
