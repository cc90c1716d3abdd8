// VariantChangeType with objects, references, arrays and bad arguments.
#include <gtest/gtest.h>

#include <cstring>

#include "test_values.h"
#include "value_object.h"

namespace {

// Checks how VariantChangeType treats objects, references, arrays and invalid types. HoldObject
// puts an object into a variant and takes a reference for it, which OwnedVariant gives back when
// its scope ends; the variant must be empty before, as its old content is overwritten and not
// freed. Objects are declared ahead of the variants that hold them and so outlive them, and a
// count of 1 after the inner block shows that nothing leaked or was released twice. Writing
// through V_DISPATCH also serves VT_UNKNOWN, because both pointers share the union's storage and
// IDispatch derives from IUnknown.
void HoldObject(VARIANT *v, VARTYPE vt, ValueObject *object) {
  object->AddRef();
  V_VT(v) = vt;
  V_DISPATCH(v) = object;
}

// The object answers with the value it was built from, so each row becomes a conversion of the
// text 42 to the target type.
TEST(ChangeTypeObjects, AnObjectConvertsThroughItsDefaultValue) {
  OwnedVariant value(Str(OLESTR("42")));
  ValueObject object(*value);
  {
    OwnedVariant source;
    HoldObject(source.get(), VT_DISPATCH, &object);
    const struct {
      VARTYPE target;
      Value expected;
    } cases[] = {{VT_I4, I4(42)}, {VT_R8, R8(42)}, {VT_BOOL, Bool(true)}, {VT_BSTR, Str(OLESTR("42"))}};
    for (const auto &c : cases) {
      SCOPED_TRACE(TypeName(c.target));
      OwnedVariant result;
      ASSERT_EQ(VariantChangeType(result.get(), source.get(), 0, c.target), S_OK);
      EXPECT_EQ(Describe(*result), Describe(c.expected));
    }
    // One call for each of the four targets: the value is neither asked for twice in a conversion
    // nor remembered for the next. The checks below see only the last call, the one for VT_BSTR.
    EXPECT_EQ(object.Invocations(), 4);
    EXPECT_EQ(object.LastMember(), DISPID_VALUE);
    EXPECT_EQ(object.LastFlags(), DISPATCH_PROPERTYGET);
    EXPECT_EQ(object.LastArgumentCount(), 0u);
    // IDispatch::Invoke reserves its interface id argument, and callers must pass IID_NULL.
    EXPECT_TRUE(object.LastInterfaceWasNull());
  }
  EXPECT_EQ(object.References(), 1u);
}

// The conversion has to go on asking until it meets a value that is no object: source holds outer,
// whose value is inner, whose value is 7. Locals go away in reverse order, so source is cleared
// before outer and holder before inner, and no variant outlives the object it points to.
TEST(ChangeTypeObjects, AnObjectWhoseValueIsAnObjectConvertsThroughBoth) {
  OwnedVariant number(I4(7));
  ValueObject inner(*number);
  {
    OwnedVariant holder;
    HoldObject(holder.get(), VT_DISPATCH, &inner);
    ValueObject outer(*holder);
    OwnedVariant source;
    HoldObject(source.get(), VT_DISPATCH, &outer);
    OwnedVariant result;
    ASSERT_EQ(VariantChangeType(result.get(), source.get(), 0, VT_BSTR), S_OK);
    EXPECT_EQ(Describe(*result), Describe(Str(OLESTR("7"))));
  }
  EXPECT_EQ(inner.References(), 1u);
}

// Having no value and not being allowed to ask for it give the same answer. The object's own
// DISP_E_MEMBERNOTFOUND does not reach the caller but turns into DISP_E_TYPEMISMATCH. Without the
// flag valued would convert to 1, so the second row fails if the flag is ignored.
TEST(ChangeTypeObjects, AnObjectWithoutAValueIsATypeMismatch) {
  OwnedVariant number(I4(1));
  ValueObject failing(DISP_E_MEMBERNOTFOUND);
  ValueObject valued(*number);
  const struct {
    const char *name;
    ValueObject *object;
    USHORT flags;
  } cases[] = {
      {"no default member", &failing, 0},
      {"value property not wanted", &valued, VARIANT_NOVALUEPROP},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    OwnedVariant source;
    HoldObject(source.get(), VT_DISPATCH, c.object);
    OwnedVariant result;
    EXPECT_EQ(VariantChangeType(result.get(), source.get(), c.flags, VT_I4), DISP_E_TYPEMISMATCH);
  }
  EXPECT_EQ(valued.Invocations(), 0) << "VARIANT_NOVALUEPROP must not ask for the value";
  EXPECT_EQ(failing.References(), 1u);
}

// A null pointer gets another code than the type mismatch of an object without a value. It is
// refused only as a number here; from VT_UNKNOWN to VT_DISPATCH a null pointer converts with S_OK.
TEST(ChangeTypeObjects, ANullObjectIsABadType) {
  VARIANT source;
  V_VT(&source) = VT_DISPATCH;
  V_DISPATCH(&source) = nullptr;
  OwnedVariant result;
  EXPECT_EQ(VariantChangeType(result.get(), &source, 0, VT_I4), DISP_E_BADVARTYPE);
}

#ifndef _WIN32  // the real implementation recurses until its stack overflows
// Following the values never reaches a number here, so the conversion has to stop by itself. It
// must also release whatever references it collected on the way, or the count would stay above 1.
TEST(ChangeTypeObjects, AnObjectThatIsItsOwnValueIsATypeMismatch) {
  ValueObject itself;
  itself.AnswerItself();
  {
    OwnedVariant source;
    HoldObject(source.get(), VT_DISPATCH, &itself);
    OwnedVariant result;
    EXPECT_EQ(VariantChangeType(result.get(), source.get(), 0, VT_I4), DISP_E_TYPEMISMATCH);
  }
  EXPECT_EQ(itself.References(), 1u);
}
#endif

// The answer of QueryInterface reaches the caller unchanged, so plain, which refuses IDispatch,
// gives E_NOINTERFACE. Toward VT_I4 the same object is a type mismatch, as a value can only be
// read through IDispatch.
TEST(ChangeTypeObjects, ObjectsConvertBetweenDispatchAndUnknownByQueryInterface) {
  ValueObject object;
  ValueObject plain;
  plain.RefuseDispatch();
  {
    OwnedVariant source;
    HoldObject(source.get(), VT_DISPATCH, &object);
    OwnedVariant unknown;
    ASSERT_EQ(VariantChangeType(unknown.get(), source.get(), 0, VT_UNKNOWN), S_OK);
    EXPECT_EQ(V_VT(unknown.get()), VT_UNKNOWN);
    EXPECT_EQ(V_UNKNOWN(unknown.get()), static_cast<IUnknown *>(&object));
    // One reference is the object's own, one belongs to source and one to unknown, so the result
    // holds a reference of its own instead of borrowing the source's.
    EXPECT_EQ(object.References(), 3u);

    OwnedVariant dispatch;
    ASSERT_EQ(VariantChangeType(dispatch.get(), unknown.get(), 0, VT_DISPATCH), S_OK);
    EXPECT_EQ(V_DISPATCH(dispatch.get()), static_cast<IDispatch *>(&object));

    OwnedVariant refused;
    HoldObject(refused.get(), VT_UNKNOWN, &plain);
    OwnedVariant result;
    EXPECT_EQ(VariantChangeType(result.get(), refused.get(), 0, VT_DISPATCH), E_NOINTERFACE);
    EXPECT_EQ(VariantChangeType(result.get(), refused.get(), 0, VT_I4), DISP_E_TYPEMISMATCH);

    OwnedVariant nothing;
    // There is no object to query behind a null pointer, so the conversion succeeds and hands on a
    // null IDispatch.
    V_VT(nothing.get()) = VT_UNKNOWN;
    V_UNKNOWN(nothing.get()) = nullptr;
    ASSERT_EQ(VariantChangeType(result.get(), nothing.get(), 0, VT_DISPATCH), S_OK);
    EXPECT_EQ(V_DISPATCH(result.get()), nullptr);
  }
  EXPECT_EQ(object.References(), 1u);
  EXPECT_EQ(plain.References(), 1u);
}

TEST(ChangeTypeReferences, ConvertsTheValueAReferencePointsTo) {
  // The rows keep the addresses of these locals, which must live until the loop ends. The variant
  // referring is a reference behind a reference: its row goes from source to referring and from
  // there to number, giving 5 as a real.
  LONG number = 5;
  BSTR text = SysAllocString(OLESTR("2.5"));
  VARIANT inner;
  V_VT(&inner) = VT_I2;
  V_I2(&inner) = 7;
  VARIANT referring;
  V_VT(&referring) = VT_BYREF | VT_I4;
  V_I4REF(&referring) = &number;
  const struct {
    VARTYPE vt;
    void *target;
    VARTYPE to;
    Value expected;
  } cases[] = {
      {VT_BYREF | VT_I4, &number, VT_BSTR, Str(OLESTR("5"))},
      {VT_BYREF | VT_BSTR, &text, VT_R8, R8(2.5)},
      {VT_BYREF | VT_VARIANT, &inner, VT_I4, I4(7)},
      {VT_BYREF | VT_VARIANT, &referring, VT_R8, R8(5)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(TypeName(c.vt) + " -> " + TypeName(c.to));
    // A plain VARIANT will do, because a reference does not own its target and needs no clearing.
    VARIANT source;
    V_VT(&source) = c.vt;
    V_BYREF(&source) = c.target;
    OwnedVariant result;
    ASSERT_EQ(VariantChangeType(result.get(), &source, 0, c.to), S_OK);
    EXPECT_EQ(Describe(*result), Describe(c.expected));
  }
  EXPECT_EQ(TextOf(text), OLESTR("2.5")) << "the referenced text stays with its owner";
  SysFreeString(text);
}

// Source and destination may be one variant. The old value may then be freed only after the new
// one is known: x is no number, and the variant must still hold x after the failure.
TEST(ChangeTypeReferences, ConvertsInPlaceAndKeepsTheValueOnFailure) {
  OwnedVariant v(Str(OLESTR("12")));
  ASSERT_EQ(VariantChangeType(v.get(), v.get(), 0, VT_I4), S_OK);
  EXPECT_EQ(Describe(*v), Describe(I4(12)));

  OwnedVariant text(Str(OLESTR("x")));
  EXPECT_EQ(VariantChangeType(text.get(), text.get(), 0, VT_I4), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Describe(*text), Describe(Str(OLESTR("x"))));
}

// The array receives the characters as they lie in memory, without the terminator. Two characters
// give an upper bound of 2 * sizeof(OLECHAR) - 1, which is 3 where an OLECHAR has two bytes.
TEST(ChangeTypeArrays, TextAndByteArraysConvertIntoEachOther) {
  OwnedVariant text(Str(OLESTR("AB")));
  OwnedVariant bytes;
  ASSERT_EQ(VariantChangeType(bytes.get(), text.get(), 0, VT_ARRAY | VT_UI1), S_OK);
  ASSERT_EQ(V_VT(bytes.get()), VT_ARRAY | VT_UI1);
  SAFEARRAY *array = V_ARRAY(bytes.get());
  // Starting at -1 makes a failed bound call show up, since neither expected bound is -1.
  LONG lower = -1, upper = -1;
  SafeArrayGetLBound(array, 1, &lower);
  SafeArrayGetUBound(array, 1, &upper);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, static_cast<LONG>(2 * sizeof(OLECHAR)) - 1);
  EXPECT_EQ(std::memcmp(array->pvData, V_BSTR(text.get()), 2 * sizeof(OLECHAR)), 0);

  OwnedVariant back;
  ASSERT_EQ(VariantChangeType(back.get(), bytes.get(), 0, VT_BSTR), S_OK);
  EXPECT_EQ(Describe(*back), Describe(Str(OLESTR("AB"))));
  // That a byte array converts to text does not make it droppable: NULL and EMPTY refuse it like
  // other arrays, while a number such as I4(5) converts to EMPTY.
  for (VARTYPE dropped : {VT_NULL, VT_EMPTY}) {
    OwnedVariant result;
    EXPECT_EQ(VariantChangeTypeEx(result.get(), bytes.get(), 0x409, 0, dropped), DISP_E_TYPEMISMATCH)
        << TypeName(dropped);
  }
}

// No conversion goes element by element, so an I4 array is refused as an R8 array although every
// I4 fits an R8.
TEST(ChangeTypeArrays, ArraysConvertOnlyToTheirOwnType) {
  OwnedVariant numbers;
  V_VT(numbers.get()) = VT_ARRAY | VT_I4;
  V_ARRAY(numbers.get()) = SafeArrayCreateVector(VT_I4, 0, 2);
  const struct {
    VARTYPE target;
    HRESULT hr;
  } cases[] = {
      {VT_ARRAY | VT_I4, S_OK},
      {VT_ARRAY | VT_R8, DISP_E_TYPEMISMATCH},
      {VT_BSTR, DISP_E_TYPEMISMATCH},
      {VT_I4, DISP_E_TYPEMISMATCH},
      // Unlike any other value, an array is not dropped for NULL or EMPTY.
      {VT_NULL, DISP_E_TYPEMISMATCH},
      {VT_EMPTY, DISP_E_TYPEMISMATCH},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(TypeName(c.target));
    OwnedVariant result;
    EXPECT_EQ(VariantChangeTypeEx(result.get(), numbers.get(), 0x409, 0, c.target), c.hr);
    // Both variants clear their array at the end of their scopes, so a shared pointer would be
    // freed twice.
    if (c.hr == S_OK) {
      EXPECT_NE(V_ARRAY(result.get()), V_ARRAY(numbers.get())) << "the array is copied";
    }
  }
  // The refusal holds the other way too: a single number is not wrapped into an array of one.
  OwnedVariant number(I4(1));
  OwnedVariant result;
  EXPECT_EQ(VariantChangeType(result.get(), number.get(), 0, VT_ARRAY | VT_I4), DISP_E_TYPEMISMATCH);
}

TEST(ChangeTypeBadInput, AnswersTheCodesWindowsAnswers) {
  OwnedVariant number(I4(1));
  OwnedVariant result;

  // The codes separate a type that exists but cannot be a target from a number that names no
  // variant type. 15 is a gap between VT_DECIMAL, 14, and VT_I1, 16, and VT_VECTOR belongs to
  // property sets, not to variants.
  const struct {
    VARTYPE target;
    HRESULT hr;
  } badTargets[] = {
      {VT_VARIANT, DISP_E_TYPEMISMATCH},        // a type a value may have but not become
      {VT_BYREF | VT_I4, DISP_E_TYPEMISMATCH},  // the same
      {15, DISP_E_BADVARTYPE},
      {VT_VECTOR | VT_I4, DISP_E_BADVARTYPE},
      {0x7FFF, DISP_E_BADVARTYPE},
  };
  for (const auto &c : badTargets) {
    SCOPED_TRACE(TypeName(c.target));
    EXPECT_EQ(VariantChangeType(result.get(), number.get(), 0, c.target), c.hr);
  }
  VARIANT badSource;
  // Only the type is set, so the conversion must refuse it before it reads the value.
  V_VT(&badSource) = 15;
  EXPECT_EQ(VariantChangeType(result.get(), &badSource, 0, VT_I4), DISP_E_BADVARTYPE);
}

#ifndef _WIN32  // the real implementation follows the pointer
// The pointer has to be tested before it is read. The code is E_INVALIDARG, not the
// DISP_E_BADVARTYPE that a null object gives.
TEST(ChangeTypeBadInput, ANullReferenceIsRefusedNotFollowed) {
  VARIANT source;
  V_VT(&source) = VT_BYREF | VT_I4;
  V_BYREF(&source) = nullptr;
  OwnedVariant result;
  EXPECT_EQ(VariantChangeType(result.get(), &source, 0, VT_I4), E_INVALIDARG);
}
#endif

}  // namespace
