// The failure record a call throws, or nothing when it throws none.
#pragma once
#include <functional>
#include <optional>

#include "framework/errors/invoke_exception.h"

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

}  // namespace qxOpenAppHook::testing
