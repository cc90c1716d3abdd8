// Safe arrays: shapes, bounds, elements by kind, locks and copies.
#include <gtest/gtest.h>

#include "qxtest/wine.h"
#include "test_values.h"
#include "value_object.h"

namespace {

// Destroys the array at the end of a test.
struct ArrayGuard {
  // Owned by the guard. The destructor expects success, so a test that leaves a lock on the array
  // fails there with DISP_E_ARRAYISLOCKED. A null pointer from a failed creation is accepted,
  // because SafeArrayDestroy answers S_OK for it.
  SAFEARRAY *psa;
  ~ArrayGuard() { EXPECT_EQ(SafeArrayDestroy(psa), S_OK); }
};

TEST(SafeArray, CreatesArraysOfEveryAutomationElementType) {
  // Pointer-sized and structured elements are given through sizeof, because their sizes depend on
  // the build's pointer width or on the SDK's structure.
  const struct {
    VARTYPE vt;
    UINT size;
  } cases[] = {
      {VT_I1, 1},
      {VT_UI1, 1},
      {VT_I2, 2},
      {VT_UI2, 2},
      {VT_BOOL, 2},
      {VT_I4, 4},
      {VT_UI4, 4},
      {VT_INT, 4},
      {VT_UINT, 4},
      {VT_R4, 4},
      {VT_ERROR, 4},
      {VT_I8, 8},
      {VT_UI8, 8},
      {VT_R8, 8},
      {VT_CY, 8},
      {VT_DATE, 8},
      {VT_BSTR, sizeof(BSTR)},
      {VT_DISPATCH, sizeof(IDispatch *)},
      {VT_UNKNOWN, sizeof(IUnknown *)},
      {VT_VARIANT, sizeof(VARIANT)},
      {VT_DECIMAL, sizeof(DECIMAL)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(TypeName(c.vt));
    ArrayGuard array{SafeArrayCreateVector(c.vt, 0, 3)};
    ASSERT_NE(array.psa, nullptr);
    EXPECT_EQ(SafeArrayGetDim(array.psa), 1u);
    EXPECT_EQ(SafeArrayGetElemsize(array.psa), c.size);
    VARTYPE vt = VT_EMPTY;
    EXPECT_EQ(SafeArrayGetVartype(array.psa, &vt), S_OK);
    EXPECT_EQ(vt, c.vt);
  }
}

TEST(SafeArray, RefusesWhatNoArrayHolds) {
  // The bound itself is valid, so each refusal below comes from the element type, the dimension
  // count or the missing bounds.
  SAFEARRAYBOUND bound = {2, 0};
  EXPECT_EQ(SafeArrayCreate(VT_EMPTY, 1, &bound), nullptr);
  EXPECT_EQ(SafeArrayCreate(VT_NULL, 1, &bound), nullptr);
  EXPECT_EQ(SafeArrayCreate(VT_I4 | VT_BYREF, 1, &bound), nullptr);
  EXPECT_EQ(SafeArrayCreate(VT_I4, 0, &bound), nullptr);
  EXPECT_EQ(SafeArrayCreate(VT_I4, 1, nullptr), nullptr);
  EXPECT_EQ(SafeArrayCreateVector(VT_EMPTY, 0, 2), nullptr);
}

TEST(SafeArray, BoundsAreAnsweredPerDimensionLeftmostFirst) {
  // A bound gives the element count first and the lower bound second, so the upper bound is lower
  // + count - 1: {3, 10} runs from 10 to 12 and {4, -5} from -5 to -2.
  SAFEARRAYBOUND bounds[] = {{2, 0}, {3, 10}, {4, -5}};
  ArrayGuard array{SafeArrayCreate(VT_I4, 3, bounds)};
  ASSERT_NE(array.psa, nullptr);
  EXPECT_EQ(SafeArrayGetDim(array.psa), 3u);
  const struct {
    // Dimensions count from 1, so both 0 and 4 are out of range for three dimensions.
    UINT dim;
    HRESULT hr;
    LONG lower = 0;
    LONG upper = 0;
  } cases[] = {
      {1, S_OK, 0, 1}, {2, S_OK, 10, 12}, {3, S_OK, -5, -2}, {0, DISP_E_BADINDEX}, {4, DISP_E_BADINDEX},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.dim);
    LONG lower = 99, upper = 99;
    EXPECT_EQ(SafeArrayGetLBound(array.psa, c.dim, &lower), c.hr);
    EXPECT_EQ(SafeArrayGetUBound(array.psa, c.dim, &upper), c.hr);
    if (c.hr == S_OK) {
      EXPECT_EQ(lower, c.lower);
      EXPECT_EQ(upper, c.upper);
    }
  }
  // The descriptor keeps them rightmost first, as Windows lays it out.
  EXPECT_EQ(array.psa->rgsabound[0].lLbound, -5);
}

TEST(SafeArray, AnEmptyArrayHasAnUpperBoundBelowItsLowerBound) {
  ArrayGuard array{SafeArrayCreateVector(VT_I4, 1, 0)};
  ASSERT_NE(array.psa, nullptr);
  LONG upper = 99;
  // With lower bound 1 and no elements the upper bound is 1 + 0 - 1 = 0, so a loop from lower to
  // upper runs zero times.
  EXPECT_EQ(SafeArrayGetUBound(array.psa, 1, &upper), S_OK);
  EXPECT_EQ(upper, 0);
}

TEST(SafeArray, ElementsOutsideTheBoundsAreBadIndexes) {
  // The first index may be 1 or 2 and the second -1 to 1. The cases take two opposite corners and
  // then step just below and just above each range.
  SAFEARRAYBOUND bounds[] = {{2, 1}, {3, -1}};
  ArrayGuard array{SafeArrayCreate(VT_I4, 2, bounds)};
  const struct {
    LONG first;
    LONG second;
    HRESULT hr;
  } cases[] = {
      {1, -1, S_OK},
      {2, 1, S_OK},
      {0, 0, DISP_E_BADINDEX},
      {3, 0, DISP_E_BADINDEX},
      {1, -2, DISP_E_BADINDEX},
      {1, 2, DISP_E_BADINDEX},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "," + std::to_string(c.second));
    LONG indices[] = {c.first, c.second};
    LONG value = 7;
    EXPECT_EQ(SafeArrayPutElement(array.psa, indices, &value), c.hr);
    LONG read = 0;
    EXPECT_EQ(SafeArrayGetElement(array.psa, indices, &read), c.hr);
    if (c.hr == S_OK) {
      EXPECT_EQ(read, 7);
    }
  }
}

TEST(SafeArray, TheLeftmostIndexVariesFastestInMemory) {
  SAFEARRAYBOUND bounds[] = {{2, 0}, {3, 0}};
  ArrayGuard array{SafeArrayCreate(VT_I4, 2, bounds)};
  for (LONG j = 0; j < 3; ++j) {
    for (LONG i = 0; i < 2; ++i) {
      LONG indices[] = {i, j};
      // The value encodes its own indices, with i in the tens and j in the units, so the memory
      // order can be read off the data.
      LONG value = 10 * i + j;
      ASSERT_EQ(SafeArrayPutElement(array.psa, indices, &value), S_OK);
    }
  }
  LONG *data = nullptr;
  ASSERT_EQ(SafeArrayAccessData(array.psa, reinterpret_cast<void **>(&data)), S_OK);
  // Element (i, j) lies at position i + 2 * j. Position 3 is therefore i = 1, j = 1 and holds 11.
  const LONG expected[] = {0, 10, 1, 11, 2, 12};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(data[k], expected[k]) << k;
  // Accessing the data took a lock, which must be gone before the guard destroys the array.
  EXPECT_EQ(SafeArrayUnaccessData(array.psa), S_OK);
}

TEST(SafeArray, StringElementsAreCopiedInAndOut) {
  ArrayGuard array{SafeArrayCreateVector(VT_BSTR, 0, 2)};
  // The explicit length keeps the zero in the middle; SysAllocString would stop after the x.
  BSTR text = SysAllocStringLen(OLESTR("x\0y"), 3);
  LONG index = 0;
  ASSERT_EQ(SafeArrayPutElement(array.psa, &index, text), S_OK);  // the string itself, not its address
  ASSERT_EQ(SafeArrayPutElement(array.psa, &index, text), S_OK) << "replacing frees the old copy";
  BSTR read = nullptr;
  // Reading takes the address of a BSTR, unlike writing, and hands the caller a fresh copy to
  // free.
  ASSERT_EQ(SafeArrayGetElement(array.psa, &index, &read), S_OK);
  EXPECT_NE(read, text);
  EXPECT_EQ(TextOf(read), OleString(OLESTR("x\0y"), 3));
  SysFreeString(read);
  SysFreeString(text);
  index = 1;
  ASSERT_EQ(SafeArrayPutElement(array.psa, &index, nullptr), S_OK) << "a null string is a value";
  ASSERT_EQ(SafeArrayGetElement(array.psa, &index, &read), S_OK);
  ASSERT_NE(read, nullptr) << "read back as an empty string";
  EXPECT_EQ(SysStringLen(read), 0u);
  SysFreeString(read);
}

TEST(SafeArray, ObjectAndVariantElementsHoldTheirOwnReferences) {
  // The object starts with one reference. Storing it in the first array makes 2 and reading it
  // makes 3, and the release brings it back to 2. The AddRef for held makes 3, storing the variant
  // 4 and reading it into copy 5.
  ValueObject object;
  {
    ArrayGuard objects{SafeArrayCreateVector(VT_DISPATCH, 0, 1)};
    ArrayGuard values{SafeArrayCreateVector(VT_VARIANT, 0, 1)};
    LONG index = 0;
    ASSERT_EQ(SafeArrayPutElement(objects.psa, &index, static_cast<IDispatch *>(&object)), S_OK);
    EXPECT_EQ(object.References(), 2u);
    IDispatch *read = nullptr;
    ASSERT_EQ(SafeArrayGetElement(objects.psa, &index, &read), S_OK);
    EXPECT_EQ(read, static_cast<IDispatch *>(&object));
    EXPECT_EQ(object.References(), 3u);
    read->Release();

    OwnedVariant held;
    V_VT(held.get()) = VT_DISPATCH;
    V_DISPATCH(held.get()) = &object;
    // Assigning the pointer does not count a reference, so the one that held owns has to be added
    // by hand.
    object.AddRef();
    ASSERT_EQ(SafeArrayPutElement(values.psa, &index, held.get()), S_OK);
    OwnedVariant copy;
    ASSERT_EQ(SafeArrayGetElement(values.psa, &index, copy.get()), S_OK);
    EXPECT_EQ(V_DISPATCH(copy.get()), static_cast<IDispatch *>(&object));
    EXPECT_EQ(object.References(), 5u);
  }
  // Reaching 1 also needs the two variants to give up their references at the end of the block.
  EXPECT_EQ(object.References(), 1u) << "destroying the arrays released their elements";
}

TEST(SafeArray, LocksKeepTheArrayFromBeingDestroyed) {
  // No guard here, because the test checks each attempt to destroy the array itself.
  SAFEARRAY *psa = SafeArrayCreateVector(VT_I4, 0, 1);
  void *data = nullptr;
  ASSERT_EQ(SafeArrayAccessData(psa, &data), S_OK);
  EXPECT_EQ(data, psa->pvData);
  ASSERT_EQ(SafeArrayLock(psa), S_OK);
  // Accessing the data counts as a lock like any other, so the two calls add up to 2. The array
  // may be destroyed only at 0, and a refused attempt leaves it usable.
  EXPECT_EQ(psa->cLocks, 2u);
  EXPECT_EQ(SafeArrayDestroy(psa), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(SafeArrayUnlock(psa), S_OK);
  EXPECT_EQ(SafeArrayDestroy(psa), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(SafeArrayUnaccessData(psa), S_OK);
  EXPECT_EQ(SafeArrayUnlock(psa), E_UNEXPECTED) << "no lock left to release";
  EXPECT_EQ(SafeArrayUnaccessData(psa), E_UNEXPECTED);
  EXPECT_EQ(SafeArrayDestroy(psa), S_OK);
}

TEST(SafeArray, ALockedVariantArrayCannotBeCleared) {
  OwnedVariant v;
  V_VT(v.get()) = VT_ARRAY | VT_I4;
  // The variant takes over the array without a copy, so the array must not also be destroyed
  // separately.
  V_ARRAY(v.get()) = SafeArrayCreateVector(VT_I4, 0, 1);
  ASSERT_EQ(SafeArrayLock(V_ARRAY(v.get())), S_OK);
  EXPECT_EQ(VariantClear(v.get()), DISP_E_ARRAYISLOCKED);
  // Wine empties the variant all the same, and so loses the array; a failed
  // clear that keeps it, as ours does, leaves its owner able to free it.
  EXPECT_EQ(V_VT(v.get()), qxtest::WindowsOrWine<VARTYPE>(VT_ARRAY | VT_I4, VT_EMPTY))
      << "still holds the array";
  // With the lock gone, an owner that still holds the array can clear the variant and free it.
  EXPECT_EQ(SafeArrayUnlock(V_ARRAY(v.get())), S_OK);
}

TEST(SafeArray, CopyDuplicatesShapeTypeAndEveryElement) {
  // The first index runs from 3 to 4 and the second can only be -1, so {4, -1} below is the last
  // of two elements.
  SAFEARRAYBOUND bounds[] = {{2, 3}, {1, -1}};
  ArrayGuard original{SafeArrayCreate(VT_BSTR, 2, bounds)};
  LONG indices[] = {4, -1};
  BSTR text = SysAllocString(OLESTR("copied"));
  ASSERT_EQ(SafeArrayPutElement(original.psa, indices, text), S_OK);
  SysFreeString(text);

  SAFEARRAY *raw = nullptr;
  ASSERT_EQ(SafeArrayCopy(original.psa, &raw), S_OK);
  ArrayGuard copy{raw};
  ASSERT_NE(copy.psa, original.psa);
  EXPECT_EQ(SafeArrayGetDim(copy.psa), 2u);
  LONG lower = 0;
  EXPECT_EQ(SafeArrayGetLBound(copy.psa, 1, &lower), S_OK);
  EXPECT_EQ(lower, 3);
  VARTYPE vt = VT_EMPTY;
  EXPECT_EQ(SafeArrayGetVartype(copy.psa, &vt), S_OK);
  EXPECT_EQ(vt, VT_BSTR);
  BSTR read = nullptr;
  ASSERT_EQ(SafeArrayGetElement(copy.psa, indices, &read), S_OK);
  EXPECT_EQ(TextOf(read), OLESTR("copied"));
  SysFreeString(read);
  // Element {4, -1} lies at position (4 - 3) + 2 * 0 = 1. Different pointers there mean that the
  // string itself was duplicated, so each array can free its own.
  EXPECT_NE(static_cast<BSTR *>(copy.psa->pvData)[1], static_cast<BSTR *>(original.psa->pvData)[1]);
}

TEST(SafeArray, NoArrayCopiesToNoArray) {
  // A made-up address that is never followed; it shows that copying no array still writes the
  // out-argument.
  SAFEARRAY *copy = reinterpret_cast<SAFEARRAY *>(1);
  EXPECT_EQ(SafeArrayCopy(nullptr, &copy), S_OK);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(SafeArrayDestroy(nullptr), S_OK);
}

}  // namespace
