// One VariantChangeTypeEx case of a table and its check: the answer, the value
// the conversion gives, and a destination left alone when it fails.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "qxtest/wine.h"
#include "test_values.h"

struct ConversionAnswer {
  HRESULT hr;
  Value value = {};  // when hr is S_OK
};

struct Conversion {
  Value source;
  VARTYPE target;
  HRESULT hr;
  Value expected = {};  // when hr is S_OK
  USHORT flags = 0;
  std::optional<ConversionAnswer> wine = std::nullopt;  // what Wine answers where it is not what Windows does
};

inline void Check(const Conversion &c, LCID lcid = LOCALE_USER_DEFAULT) {
  SCOPED_TRACE(Describe(c.source) + " -> " + TypeName(c.target) + " flags " + std::to_string(c.flags));
  const ConversionAnswer answer =
      c.wine && qxtest::RunningUnderWine() ? *c.wine : ConversionAnswer{c.hr, c.expected};
  OwnedVariant source(c.source);
  OwnedVariant result;
  EXPECT_EQ(VariantChangeTypeEx(result.get(), source.get(), lcid, c.flags, c.target), answer.hr);
  if (answer.hr == S_OK) {
    EXPECT_EQ(Describe(*result), Describe(answer.value));
  } else {
    EXPECT_EQ(V_VT(result.get()), VT_EMPTY) << "a failed conversion leaves the destination alone";
  }
}
