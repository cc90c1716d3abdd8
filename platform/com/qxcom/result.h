// Result helpers: one line per step at interface boundaries.
#pragma once
#include <unknwn.h>

#define QX_RETURN_IF_FAILED(expr)      \
  do {                                 \
    const HRESULT qx_hr_ = (expr);     \
    if (FAILED(qx_hr_)) return qx_hr_; \
  } while (0)

#define QX_RETURN_E_POINTER_IF_NULL(out) \
  do {                                   \
    if (!(out)) return E_POINTER;        \
  } while (0)
