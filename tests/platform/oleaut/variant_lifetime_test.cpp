// VariantInit, VariantClear, VariantCopy and VariantCopyInd: who owns what.
#include <gtest/gtest.h>

#include "test_values.h"
#include "value_object.h"

namespace {

TEST(VariantLifetime, ClearReleasesWhatTheValueOwnsAndLeavesItEmpty) {
  ValueObject object;
  {
    VARIANT v;
    VariantInit(&v);
    EXPECT_EQ(V_VT(&v), VT_EMPTY);
    V_VT(&v) = VT_DISPATCH;
    V_DISPATCH(&v) = &object;
    // Storing the pointer does not count it, so the variant's reference is added by hand. The
    // count goes 1, 2 and back to 1 when VariantClear releases it.
    object.AddRef();
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(V_VT(&v), VT_EMPTY);
  }
  EXPECT_EQ(object.References(), 1u);
}

// Each variant holds the address of the local BSTR or SAFEARRAY pointer. Clearing must drop that
// address only: the text is read and both are freed afterwards, which would fail if VariantClear
// had freed them.
TEST(VariantLifetime, ClearOfAReferenceLeavesTheValueToItsOwner) {
  BSTR text = SysAllocString(OLESTR("kept"));
  SAFEARRAY *array = SafeArrayCreateVector(VT_I4, 0, 1);
  const struct {
    VARTYPE vt;
    void *target;
  } cases[] = {{VT_BYREF | VT_BSTR, &text}, {VT_BYREF | VT_ARRAY | VT_I4, &array}};
  for (const auto &c : cases) {
    SCOPED_TRACE(TypeName(c.vt));
    VARIANT v;
    V_VT(&v) = c.vt;
    V_BYREF(&v) = c.target;
    EXPECT_EQ(VariantClear(&v), S_OK);
    EXPECT_EQ(V_VT(&v), VT_EMPTY);
  }
  EXPECT_EQ(TextOf(text), OLESTR("kept"));
  EXPECT_EQ(SafeArrayDestroy(array), S_OK) << "the array is still its owner's to destroy";
  SysFreeString(text);
}

TEST(VariantLifetime, ABareVariantTypeClearsLikeEmpty) {
  VARIANT v;
  // Only the type is set and the rest of the variant is uninitialized, so clearing must not use
  // its contents.
  V_VT(&v) = VT_VARIANT;
  EXPECT_EQ(VariantClear(&v), S_OK);
  EXPECT_EQ(V_VT(&v), VT_EMPTY);
}

TEST(VariantLifetime, TheFieldOfATypelessValueIsTheShortOne) {
  VARIANT v;
  VariantInit(&v);
  // V_NONE names the same storage as iVal, so writing it leaves the type alone.
  V_NONE(&v) = 7;
  EXPECT_EQ(v.iVal, 7);
  EXPECT_EQ(V_VT(&v), VT_EMPTY);
}

TEST(VariantLifetime, ClearRefusesTypesNoVariantHolds) {
  // 15 falls in the gap between VT_DECIMAL (14) and VT_I1 (16), and 0x0FFF is the whole type mask.
  // The others combine a flag with a type that cannot carry it, or use VT_VECTOR, which a VARIANT
  // does not support.
  const VARTYPE bad[] = {15, VT_BYREF | VT_EMPTY, VT_ARRAY | VT_NULL, VT_VECTOR | VT_I4, 0x0FFF};
  for (VARTYPE vt : bad) {
    SCOPED_TRACE(TypeName(vt));
    VARIANT v;
    V_VT(&v) = vt;
    EXPECT_EQ(VariantClear(&v), DISP_E_BADVARTYPE);
    EXPECT_EQ(V_VT(&v), vt) << "left as it was";
  }
}

TEST(VariantLifetime, CopyDuplicatesStringsAndArraysAndCountsObjects) {
  ValueObject object;
  {
    OwnedVariant text;
    V_VT(text.get()) = VT_BSTR;
    // The explicit length is needed because SysAllocString would stop at the zero and keep just
    // "a".
    V_BSTR(text.get()) = SysAllocStringLen(OLESTR("a\0b"), 3);
    OwnedVariant copy;
    ASSERT_EQ(VariantCopy(copy.get(), text.get()), S_OK);
    EXPECT_NE(V_BSTR(copy.get()), V_BSTR(text.get()));
    EXPECT_EQ(TextOf(V_BSTR(copy.get())), OleString(OLESTR("a\0b"), 3)) << "embedded zeros kept";

    OwnedVariant held;
    V_VT(held.get()) = VT_UNKNOWN;
    V_UNKNOWN(held.get()) = &object;
    object.AddRef();
    // The same destination is used again while it still holds the string, so the copy has to
    // replace an owned value and not merely fill an empty one.
    ASSERT_EQ(VariantCopy(copy.get(), held.get()), S_OK) << "the old text is freed first";
    EXPECT_EQ(V_UNKNOWN(copy.get()), static_cast<IUnknown *>(&object));
    // The object's initial reference, the one in held and the one in copy make 3. Leaving the
    // block destroys both variants and brings the count back to 1.
    EXPECT_EQ(object.References(), 3u);
  }
  EXPECT_EQ(object.References(), 1u);
}

TEST(VariantLifetime, CopyOfANullStringIsAnEmptyString) {
  OwnedVariant source;
  V_VT(source.get()) = VT_BSTR;
  // A null BSTR is a valid empty string, yet the copy is expected to hold a real allocation of
  // length 0.
  V_BSTR(source.get()) = nullptr;
  OwnedVariant copy;
  ASSERT_EQ(VariantCopy(copy.get(), source.get()), S_OK);
  EXPECT_EQ(V_VT(copy.get()), VT_BSTR);
  ASSERT_NE(V_BSTR(copy.get()), nullptr);
  EXPECT_EQ(SysStringLen(V_BSTR(copy.get())), 0u);
}

TEST(VariantLifetime, AnArrayOfVariantsInsideAVariantIsCopiedDeeply) {
  ValueObject object;
  {
    OwnedVariant array;
    V_VT(array.get()) = VT_ARRAY | VT_VARIANT;
    V_ARRAY(array.get()) = SafeArrayCreateVector(VT_VARIANT, 0, 2);
    OwnedVariant text(Str(OLESTR("first")));
    OwnedVariant held;
    V_VT(held.get()) = VT_DISPATCH;
    V_DISPATCH(held.get()) = &object;
    object.AddRef();
    LONG index = 0;
    // SafeArrayPutElement stores a copy of the variant, so text and held keep what they own and
    // are cleared separately from the array.
    ASSERT_EQ(SafeArrayPutElement(V_ARRAY(array.get()), &index, text.get()), S_OK);
    index = 1;
    ASSERT_EQ(SafeArrayPutElement(V_ARRAY(array.get()), &index, held.get()), S_OK);

    OwnedVariant copy;
    ASSERT_EQ(VariantCopy(copy.get(), array.get()), S_OK);
    ASSERT_NE(V_ARRAY(copy.get()), V_ARRAY(array.get()));
    // The vector starts at 0 and has two elements, so its data can be read as a plain array of two
    // VARIANTs.
    auto *original = static_cast<VARIANT *>(V_ARRAY(array.get())->pvData);
    auto *copied = static_cast<VARIANT *>(V_ARRAY(copy.get())->pvData);
    EXPECT_EQ(Describe(copied[0]), Describe(Str(OLESTR("first"))));
    // Equal text at a different address shows that the string inside the element was duplicated
    // and not just its pointer.
    EXPECT_NE(V_BSTR(&copied[0]), V_BSTR(&original[0]));
    EXPECT_EQ(V_DISPATCH(&copied[1]), static_cast<IDispatch *>(&object));
    // The object's initial reference is the fourth. A copy that duplicated the elements' bytes
    // without counting would leave 3 here.
    EXPECT_EQ(object.References(), 4u) << "held, the original array and the copy";
  }
  EXPECT_EQ(object.References(), 1u);
}

TEST(VariantLifetime, CopyKeepsAReferenceAndCopyIndCopiesWhatItPointsTo) {
  BSTR text = SysAllocString(OLESTR("shared"));
  VARIANT reference;
  V_VT(&reference) = VT_BYREF | VT_BSTR;
  V_BSTRREF(&reference) = &text;

  OwnedVariant shallow;
  ASSERT_EQ(VariantCopy(shallow.get(), &reference), S_OK);
  EXPECT_EQ(V_VT(shallow.get()), VT_BYREF | VT_BSTR);
  // The copy points at the same BSTR variable. It is still a reference when destroyed, after text
  // has been freed, and clearing it does not follow the pointer.
  EXPECT_EQ(V_BSTRREF(shallow.get()), &text);

  OwnedVariant deep;
  ASSERT_EQ(VariantCopyInd(deep.get(), &reference), S_OK);
  EXPECT_EQ(V_VT(deep.get()), VT_BSTR);
  EXPECT_NE(V_BSTR(deep.get()), text);
  EXPECT_EQ(TextOf(V_BSTR(deep.get())), OLESTR("shared"));

  // Given a source that is no reference, VariantCopyInd behaves like VariantCopy.
  OwnedVariant direct(I4(3));
  OwnedVariant copy;
  ASSERT_EQ(VariantCopyInd(copy.get(), direct.get()), S_OK);
  EXPECT_EQ(Describe(*copy), Describe(I4(3)));
  SysFreeString(text);
}

TEST(VariantLifetime, CopyIndFollowsAReferenceToAVariant) {
  VARIANT inner;
  V_VT(&inner) = VT_R8;
  V_R8(&inner) = 1.5;
  VARIANT reference;
  V_VT(&reference) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&reference) = &inner;
  OwnedVariant copy;
  ASSERT_EQ(VariantCopyInd(copy.get(), &reference), S_OK);
  EXPECT_EQ(Describe(*copy), Describe(R8(1.5)));

  // This refers to a variant that is itself a reference to a variant. One level is followed; a
  // second is refused as a bad argument.
  VARIANT twice;
  V_VT(&twice) = VT_BYREF | VT_VARIANT;
  V_VARIANTREF(&twice) = &reference;
  EXPECT_EQ(VariantCopyInd(copy.get(), &twice), E_INVALIDARG);
}

TEST(VariantLifetime, CopyIndInPlaceReplacesTheReferenceByItsValue) {
  LONG number = 9;
  VARIANT v;
  V_VT(&v) = VT_BYREF | VT_I4;
  V_I4REF(&v) = &number;
  // Source and destination are the same variant, so the pointer has to be read before the value
  // overwrites it. Afterwards v is a VT_I4 holding 9 and no longer refers to number.
  ASSERT_EQ(VariantCopyInd(&v, &v), S_OK);
  EXPECT_EQ(Describe(v), Describe(I4(9)));
}

TEST(VariantLifetime, CopyRefusesABadSourceAndKeepsTheDestination) {
  VARIANT bad;
  V_VT(&bad) = 15;
  // The destination holds a value beforehand so that the last check can tell whether it was
  // cleared: the source's type must be refused before the destination is touched.
  OwnedVariant dest(I4(1));
  EXPECT_EQ(VariantCopy(dest.get(), &bad), DISP_E_BADVARTYPE);
  EXPECT_EQ(VariantCopyInd(dest.get(), &bad), DISP_E_BADVARTYPE);
  EXPECT_EQ(Describe(*dest), Describe(I4(1)));
}

// The type is checked before anything else, so a copy onto itself answers
// for a bad type too.
TEST(VariantLifetime, CopyOntoItselfChecksTheTypeFirst) {
  const struct {
    VARTYPE vt;
    HRESULT hr;
  } cases[] = {
      {15, DISP_E_BADVARTYPE},
      {VT_BYREF | 15, DISP_E_BADVARTYPE},
      {VT_VOID, DISP_E_BADVARTYPE},
      {VT_ARRAY | VT_VOID, DISP_E_BADVARTYPE},
      {VT_BYREF | VT_VOID, DISP_E_BADVARTYPE},
      {VT_I4, S_OK},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(TypeName(c.vt));
    VARIANT v;
    V_VT(&v) = c.vt;
    V_BYREF(&v) = nullptr;
    EXPECT_EQ(VariantCopy(&v, &v), c.hr);
    // VariantCopyInd answers references of a bad type with a different code, E_INVALIDARG, which
    // the next test covers.
    if (!(c.vt & VT_BYREF)) {
      EXPECT_EQ(VariantCopyInd(&v, &v), c.hr) << "VariantCopyInd";
    }
    // Copying onto itself must also leave the type alone, in the refused cases as well as in the
    // accepted one.
    EXPECT_EQ(V_VT(&v), c.vt);
  }
}

// VariantCopyInd answers a reference of a bad type as a bad argument, onto
// itself or elsewhere, and leaves both alone.
TEST(VariantLifetime, CopyIndCallsAReferenceOfABadTypeABadArgument) {
  // A real target for the references, so that a refusal comes from the type and not from a null
  // pointer.
  LONGLONG storage = 0;
  // Combining the flags gives an int; the casts give every element the same type, which the braced
  // list needs for its element type to be deduced.
  for (const VARTYPE vt : {VARTYPE(VT_BYREF | 15), VARTYPE(VT_BYREF | VT_VOID), VARTYPE(VT_BYREF | VT_EMPTY),
                           VARTYPE(VT_BYREF | VT_NULL), VARTYPE(VT_BYREF | VT_CLSID)}) {
    SCOPED_TRACE(TypeName(vt));
    VARIANT reference;
    V_VT(&reference) = vt;
    V_BYREF(&reference) = &storage;
    EXPECT_EQ(VariantCopyInd(&reference, &reference), E_INVALIDARG);
    EXPECT_EQ(V_VT(&reference), vt);
    // A fresh value for each type, so a destination changed by one case cannot hide behind
    // another.
    OwnedVariant dest(I4(1));
    EXPECT_EQ(VariantCopyInd(dest.get(), &reference), E_INVALIDARG);
    EXPECT_EQ(Describe(*dest), Describe(I4(1)));
  }
}

// A bare VT_VARIANT holds no value and is copied and cleared without
// complaint; a variant of a class identifier is cleared and copied onto,
// but not copied from.
TEST(VariantLifetime, BareVariantsAndClassIdentifiersCopyAndClear) {
  VARIANT bare;
  V_VT(&bare) = VT_VARIANT;
  V_I4(&bare) = 5;
  OwnedVariant copy;
  EXPECT_EQ(VariantCopyInd(copy.get(), &bare), S_OK);
  // The type is carried over as it is, without being turned into VT_EMPTY. The copy is later
  // cleared by its destructor in that state.
  EXPECT_EQ(V_VT(copy.get()), VT_VARIANT);

  VARIANT identifier;
  V_VT(&identifier) = VT_CLSID;
  // A class identifier variant holds a pointer; null gives the copy onto it nothing to free.
  V_BYREF(&identifier) = nullptr;
  OwnedVariant number(I4(7));
  EXPECT_EQ(VariantCopy(&identifier, number.get()), S_OK) << "onto a class identifier";
  EXPECT_EQ(Describe(identifier), Describe(I4(7)));
  // Only the type is put back. The storage still holds the 7 copied above, which is not an
  // address, so neither the refused copy nor the clear below may follow it.
  V_VT(&identifier) = VT_CLSID;
  EXPECT_EQ(VariantCopy(copy.get(), &identifier), DISP_E_BADVARTYPE) << "from a class identifier";
  EXPECT_EQ(VariantClear(&identifier), S_OK);
  EXPECT_EQ(V_VT(&identifier), VT_EMPTY);
}

}  // namespace
