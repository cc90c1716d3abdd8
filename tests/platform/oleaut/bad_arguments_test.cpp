// Null pointers and bad arguments: every function answers a code and
// touches no memory it was not given.
#include <gtest/gtest.h>

#include <functional>

#include "ole_text.h"

namespace {

// Calls automation functions with one bad pointer at a time and compares the answer with the
// expected code. Each table row wraps a call in a closure, and a shared loop runs the rows in
// order, tracing the row's name so that a failure can be told apart. The fixture supplies a real
// array, a real error object and valid places for results, which leaves the null pointer as the
// reason for a refusal. The closures capture by reference and run before the test body ends, so
// they may use the fixture's members and the body's locals.
struct BadCall {
  const char *name;
  std::function<HRESULT()> call;
  HRESULT expected;
};

// Uses EXPECT, not ASSERT, so a wrong answer in one row does not keep the later rows from running.
void CheckAll(const std::vector<BadCall> &calls) {
  for (const BadCall &c : calls) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), c.expected);
  }
}

class BadArguments : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two elements with lower bound 0, so the valid indices are 0 and 1.
    numbers_ = SafeArrayCreateVector(VT_I4, 0, 2);
    ASSERT_EQ(CreateErrorInfo(&create_), S_OK);
    // QueryInterface adds a reference of its own, so info_ and create_ each need a Release in
    // TearDown.
    ASSERT_EQ(create_->QueryInterface(IID_IErrorInfo, reinterpret_cast<void **>(&info_)), S_OK);
  }
  void TearDown() override {
    SafeArrayDestroy(numbers_);
    info_->Release();
    create_->Release();
  }

  SAFEARRAY *numbers_ = nullptr;
  ICreateErrorInfo *create_ = nullptr;
  IErrorInfo *info_ = nullptr;
  // Zero is a valid index into numbers_, so the element calls that pass it cannot fail for being
  // out of bounds.
  LONG index_ = 0;
  LONG value_ = 0;
  VARTYPE vt_ = VT_EMPTY;
  void *data_ = nullptr;
  GUID guid_ = GUID_NULL;
};

TEST_F(BadArguments, SafeArrayFunctionsAnswerInvalidArgument) {
  // Dimensions are counted from 1, so the 1 passed to the bound functions is the array's only
  // dimension and a valid argument.
  CheckAll({
      {"GetLBound of no array", [&] { return SafeArrayGetLBound(nullptr, 1, &value_); }, E_INVALIDARG},
      {"GetLBound into nothing", [&] { return SafeArrayGetLBound(numbers_, 1, nullptr); }, E_INVALIDARG},
      {"GetUBound of no array", [&] { return SafeArrayGetUBound(nullptr, 1, &value_); }, E_INVALIDARG},
      {"GetUBound into nothing", [&] { return SafeArrayGetUBound(numbers_, 1, nullptr); }, E_INVALIDARG},
      {"Lock", [&] { return SafeArrayLock(nullptr); }, E_INVALIDARG},
      {"Unlock", [&] { return SafeArrayUnlock(nullptr); }, E_INVALIDARG},
      {"AccessData of no array", [&] { return SafeArrayAccessData(nullptr, &data_); }, E_INVALIDARG},
      {"AccessData into nothing", [&] { return SafeArrayAccessData(numbers_, nullptr); }, E_INVALIDARG},
      {"UnaccessData", [&] { return SafeArrayUnaccessData(nullptr); }, E_INVALIDARG},
      {"GetElement of no array", [&] { return SafeArrayGetElement(nullptr, &index_, &value_); },
       E_INVALIDARG},
      {"GetElement without indices", [&] { return SafeArrayGetElement(numbers_, nullptr, &value_); },
       E_INVALIDARG},
      {"GetElement into nothing", [&] { return SafeArrayGetElement(numbers_, &index_, nullptr); },
       E_INVALIDARG},
      {"PutElement of no array", [&] { return SafeArrayPutElement(nullptr, &index_, &value_); },
       E_INVALIDARG},
      {"PutElement without indices", [&] { return SafeArrayPutElement(numbers_, nullptr, &value_); },
       E_INVALIDARG},
      {"GetVartype of no array", [&] { return SafeArrayGetVartype(nullptr, &vt_); }, E_INVALIDARG},
      {"GetVartype into nothing", [&] { return SafeArrayGetVartype(numbers_, nullptr); }, E_INVALIDARG},
      {"Copy into nothing", [&] { return SafeArrayCopy(numbers_, nullptr); }, E_INVALIDARG},
  });
  // SafeArrayAccessData locks the array as part of its work, so a refusal has to leave the count
  // where it was. A lock left behind would also make SafeArrayDestroy in TearDown refuse to free
  // the array.
  EXPECT_EQ(numbers_->cLocks, 0u) << "no failed call left a lock behind";
}

TEST_F(BadArguments, ErrorFunctionsAnswerInvalidArgument) {
  // The getters are called on a live error object, so only the place for the result is missing.
  // The 0 given to GetErrorInfo is its reserved argument.
  CheckAll({
      {"CreateErrorInfo into nothing", [&] { return CreateErrorInfo(nullptr); }, E_INVALIDARG},
      {"GetErrorInfo into nothing", [&] { return GetErrorInfo(0, nullptr); }, E_INVALIDARG},
      {"GetGUID into nothing", [&] { return info_->GetGUID(nullptr); }, E_INVALIDARG},
      {"GetSource into nothing", [&] { return info_->GetSource(nullptr); }, E_INVALIDARG},
      {"GetDescription into nothing", [&] { return info_->GetDescription(nullptr); }, E_INVALIDARG},
      {"GetHelpFile into nothing", [&] { return info_->GetHelpFile(nullptr); }, E_INVALIDARG},
      {"GetHelpContext into nothing", [&] { return info_->GetHelpContext(nullptr); }, E_INVALIDARG},
  });
}

#ifndef _WIN32
// The SDK documents no answer for these; the real implementation may fault
// on them, so they run against ours only.
TEST_F(BadArguments, VariantAndStringFunctionsRefuseNullPointers) {
  // An initialized, empty variant serves as the valid side of each copy and conversion whose other
  // side is null.
  VARIANT v;
  VariantInit(&v);
  // Some of these functions do not return an HRESULT. For them the expected FALSE or 0 means
  // failure, no characters or no dimensions, although it has the same numeric value as S_OK.
  // StringFromGUID2 is told of 39 characters, enough for the 38 of a braced GUID and its
  // terminating zero, so size is not why it returns 0.
  CheckAll({
      // Under Wine these three read or write through the null pointer.
      {"SafeArrayPutElement of no number", [&] { return SafeArrayPutElement(numbers_, &index_, nullptr); },
       E_INVALIDARG},
      {"CLSIDFromString into nothing",
       [&] { return CLSIDFromString(OLESTR("{00000000-0000-0000-C000-000000000046}"), nullptr); },
       E_INVALIDARG},
      {"IIDFromString into nothing",
       [&] { return IIDFromString(OLESTR("{00000000-0000-0000-C000-000000000046}"), nullptr); },
       E_INVALIDARG},
      {"VariantClear", [&] { return VariantClear(nullptr); }, E_INVALIDARG},
      {"VariantCopy into nothing", [&] { return VariantCopy(nullptr, &v); }, E_INVALIDARG},
      {"VariantCopy from nothing", [&] { return VariantCopy(&v, nullptr); }, E_INVALIDARG},
      {"VariantCopyInd into nothing", [&] { return VariantCopyInd(nullptr, &v); }, E_INVALIDARG},
      {"VariantCopyInd from nothing", [&] { return VariantCopyInd(&v, nullptr); }, E_INVALIDARG},
      {"VariantChangeType into nothing", [&] { return VariantChangeType(nullptr, &v, 0, VT_I4); },
       E_INVALIDARG},
      {"VariantChangeType from nothing", [&] { return VariantChangeType(&v, nullptr, 0, VT_I4); },
       E_INVALIDARG},
      {"VariantChangeTypeEx into nothing",
       [&] { return VariantChangeTypeEx(nullptr, &v, LOCALE_USER_DEFAULT, 0, VT_I4); }, E_INVALIDARG},
      {"SysReAllocString of nothing", [&] { return SysReAllocString(nullptr, OLESTR("x")); }, FALSE},
      {"SysReAllocStringLen of nothing", [&] { return SysReAllocStringLen(nullptr, OLESTR("x"), 1); }, FALSE},
      {"StringFromGUID2 into nothing", [&] { return StringFromGUID2(guid_, nullptr, 39); }, 0},
      {"SafeArrayGetDim", [&] { return static_cast<HRESULT>(SafeArrayGetDim(nullptr)); }, 0},
      {"SafeArrayGetElemsize", [&] { return static_cast<HRESULT>(SafeArrayGetElemsize(nullptr)); }, 0},
      {"FormatMessageW into nothing",
       [&] {
         // Without FORMAT_MESSAGE_ALLOCATE_BUFFER the caller must supply the buffer, and here 64
         // characters are claimed at a null address. The function returns the number of characters
         // written, so 0 is its failure answer. Inserts are ignored, so the null argument list
         // plays no part.
         return static_cast<HRESULT>(
             FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, E_FAIL, 0,
                            nullptr, 64, nullptr));
       },
       0},
  });
  // VariantInit returns nothing and so cannot be a table row; the check is that the call comes
  // back at all.
  VariantInit(nullptr);
}
#endif

}  // namespace
