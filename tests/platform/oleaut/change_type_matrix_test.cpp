// VariantChangeType over every pair of the automation types the library
// uses: which conversions exist. The values they give are pinned by the
// other change_type tests.
#include <gtest/gtest.h>

#include <string>

#include "test_values.h"
#include "value_object.h"

namespace {

const VARTYPE kTypes[] = {VT_EMPTY, VT_NULL,     VT_I1,      VT_I2,   VT_I4,   VT_I8,     VT_UI1,  VT_UI2,
                          VT_UI4,   VT_UI8,      VT_INT,     VT_UINT, VT_R4,   VT_R8,     VT_BOOL, VT_BSTR,
                          VT_ERROR, VT_DISPATCH, VT_UNKNOWN, VT_CY,   VT_DATE, VT_DECIMAL};
constexpr size_t kTypeCount = sizeof kTypes / sizeof kTypes[0];

// One row per source (in the order of kTypes), one column per target:
// '+' converts, 'm' is DISP_E_TYPEMISMATCH. Numbers hold 1 (the currency
// and the decimal too, the date is 31 December 1899), the boolean is
// VARIANT_TRUE, the text "1", the error DISP_E_PARAMNOTFOUND, and both
// objects are one object whose default value is the number 1. Every value
// but an error converts to NULL, and to EMPTY too, except NULL itself; the
// text "1" is no date.
const char *const kOutcomes[kTypeCount] = {
    //         E N 1 2 4 8 1 2 4 8 I U 4 8 B S E D U C D D   (targets)
    /* EMPTY */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* NULL  */ "m + m m m m m m m m m m m m m m m m m m m m",
    /* I1    */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* I2    */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* I4    */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* I8    */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* UI1   */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* UI2   */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* UI4   */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* UI8   */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* INT   */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* UINT  */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* R4    */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* R8    */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* BOOL  */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* BSTR  */ "+ + + + + + + + + + + + + + + + m m m + m +",
    /* ERROR */ "m m m m m m m m m m m m m m m m + m m m m m",
    /* DISP  */ "+ + + + + + + + + + + + + + + + m + + + + +",
    /* UNK   */ "+ + m m m m m m m m m m m m m m m + + m m m",
    /* CY    */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* DATE  */ "+ + + + + + + + + + + + + + + + m m m + + +",
    /* DEC   */ "+ + + + + + + + + + + + + + + + m m m + + +",
};

HRESULT Expected(size_t source, size_t target) {
  std::string row = kOutcomes[source];
  std::erase(row, ' ');
  return row.at(target) == '+' ? S_OK : DISP_E_TYPEMISMATCH;
}

class ChangeTypeMatrix : public ::testing::Test {
 protected:
  void SetUp() override {
    OwnedVariant one(I4(1));
    object_ = new ValueObject(*one);
  }
  void TearDown() override {
    EXPECT_EQ(object_->References(), 1u) << "a conversion kept or lost a reference";
    delete object_;
  }

  void BuildSample(VARTYPE vt, VARIANT *out) {
    Value value;
    switch (vt) {
      case VT_EMPTY:
        value = Empty();
        break;
      case VT_NULL:
        value = Null();
        break;
      case VT_BOOL:
        value = Bool(true);
        break;
      case VT_BSTR:
        value = Str(OLESTR("1"));
        break;
      case VT_ERROR:
        value = Error(DISP_E_PARAMNOTFOUND);
        break;
      case VT_R4:
      case VT_R8:
      case VT_DATE:
        value = {vt, 0, 0, 1.0};
        break;
      case VT_CY:
        value = Cy(10000);
        break;
      case VT_DECIMAL:
        value = Dec(1);
        break;
      case VT_UI1:
      case VT_UI2:
      case VT_UI4:
      case VT_UI8:
      case VT_UINT:
        value = Unsigned(vt, 1);
        break;
      case VT_DISPATCH:
      case VT_UNKNOWN:
        object_->AddRef();
        V_VT(out) = vt;
        V_DISPATCH(out) = object_;
        return;
      default:
        value = Signed(vt, 1);
        break;
    }
    OwnedVariant sample(value);
    VariantCopy(out, sample.get());
  }

  ValueObject *object_ = nullptr;
};

TEST_F(ChangeTypeMatrix, EveryPairConvertsOrIsATypeMismatch) {
  for (size_t s = 0; s < kTypeCount; ++s) {
    ASSERT_EQ(std::string(kOutcomes[s]).size(), 2 * kTypeCount - 1) << "row " << s;
    for (size_t t = 0; t < kTypeCount; ++t) {
      SCOPED_TRACE(TypeName(kTypes[s]) + " -> " + TypeName(kTypes[t]));
      OwnedVariant source;
      BuildSample(kTypes[s], source.get());
      OwnedVariant result;
      const HRESULT hr = VariantChangeType(result.get(), source.get(), 0, kTypes[t]);
      EXPECT_EQ(hr, Expected(s, t));
      EXPECT_EQ(V_VT(result.get()), SUCCEEDED(hr) ? kTypes[t] : VARTYPE{VT_EMPTY});
      EXPECT_EQ(V_VT(source.get()), kTypes[s]) << "the source must stay as it was";
    }
  }
}

}  // namespace
