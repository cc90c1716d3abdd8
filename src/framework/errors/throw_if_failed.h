// One line per step inside test objects: a failed result becomes a bad-result
// failure that names the site it came from.
#pragma once
#include "framework/errors/invoke_exception.h"

namespace qxOpenAppHook {

inline void ThrowIfFailed(HRESULT result, int location, const OLECHAR *member = nullptr,
                          const EXCEPINFO *exceptionInfo = nullptr) {
  if (FAILED(result)) throw CqxBadHRInvokeException(result, location, member, exceptionInfo);
}

}  // namespace qxOpenAppHook
