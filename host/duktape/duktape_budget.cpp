/*
 * Passes Spent() on to C callers; null user data answers 0.
 */
#include "host/duktape/duktape_budget.h"

extern "C" int qx_duktape_budget_spent(void *udata) {
  return udata && static_cast<qx::host::duktape::DuktapeBudget *>(udata)->Spent() ? 1 : 0;
}
