// The failure record a call throws, or nothing when it throws none.
#pragma once
#include <functional>
#include <optional>

#include "framework/errors/invoke_exception.h"
#include "qxcom/wstring.h"

namespace qxOpenAppHook::testing {

template <typename Failure = CqxInvokeException>
std::optional<Failure> FailureOf(const std::function<void()> &call) {
  try {
    call();
  } catch (const Failure &failure) {
    return failure;
  }
  return std::nullopt;
}

// The location number a failure report shows in its technical line, or -1
// when the details have none.
inline int LocationShown(const qx::com::WString &details) {
  const qx::com::WString label = OLESTR("Technical information:\n");
  const auto at = details.find(label);
  if (at == qx::com::WString::npos) return -1;
  int number = 0;
  auto digit = at + label.size();
  if (digit >= details.size() || details[digit] < '0' || details[digit] > '9') return -1;
  for (; digit < details.size() && details[digit] >= '0' && details[digit] <= '9'; ++digit)
    number = number * 10 + (details[digit] - '0');
  return number;
}

}  // namespace qxOpenAppHook::testing
