#include "host/script/date_bridge.h"

#include <cmath>

namespace qx::host::script {
namespace {

constexpr double kMillisecondsPerDay = 86400000.0;
constexpr double kDaysFrom1970 = 25569.0;  // the automation date of 1 January 1970
// 1 January 100 and the day after 31 December 9999, the automation dates'
// first and last days.
constexpr double kFirstDate = -657434.0;
constexpr double kDayAfterLast = 2958466.0;

// The script's local time as milliseconds from 1970 on a clock without a
// time zone, and back.
constexpr const char *kLocalMilliseconds =
    "(function (date) { return date.getTime() - date.getTimezoneOffset() * 60000; })";
constexpr const char *kFromLocalMilliseconds =
    "(function (ms) { var u = new Date(ms); var d = new Date(2000, 0, 1);"
    " d.setFullYear(u.getUTCFullYear(), u.getUTCMonth(), u.getUTCDate());"
    " d.setHours(u.getUTCHours(), u.getUTCMinutes(), u.getUTCSeconds(), u.getUTCMilliseconds());"
    " return d; })";

// Calls the helper function in `source` with the value on top of the
// stack, which it replaces by the result; false (with the argument
// dropped) when the call throws.
bool CallHelper(duk_context *context, const char *source) {
  if (duk_peval_string(context, source) != 0) {
    duk_pop_2(context);
    return false;
  }
  duk_swap_top(context, -2);
  if (duk_pcall(context, 1) != 0) {
    duk_pop(context);
    return false;
  }
  return true;
}

}  // namespace

bool IsScriptDate(duk_context *context, duk_idx_t index) {
  if (!duk_is_object(context, index)) return false;
  index = duk_normalize_index(context, index);
  duk_get_global_string(context, "Date");
  const bool date = duk_is_function(context, -1) && duk_instanceof(context, index, -1);
  duk_pop(context);
  return date;
}

std::optional<std::string> PushDate(duk_context *context, DATE date) {
  if (!(date > kFirstDate - 1.0 && date < kDayAfterLast))
    return "the automation date " + std::to_string(date) + " is no day of the years 100 to 9999";
  // Before 30 December 1899 the time still counts forward from the day.
  const double day = std::trunc(date);
  const double local =
      (day - kDaysFrom1970) * kMillisecondsPerDay + std::round(std::fabs(date - day) * kMillisecondsPerDay);
  duk_push_number(context, local);
  if (!CallHelper(context, kFromLocalMilliseconds)) return "an automation date cannot be made a script Date";
  return std::nullopt;
}

std::optional<std::string> ToDate(duk_context *context, duk_idx_t index, qx::com::Variant &out) {
  duk_dup(context, index);
  if (!CallHelper(context, kLocalMilliseconds)) return "the time of a script Date cannot be read";
  const double local = duk_get_number_default(context, -1, NAN);
  duk_pop(context);
  if (!std::isfinite(local)) return "an invalid script Date cannot be passed to a test object";
  const double days = std::floor(local / kMillisecondsPerDay);
  const double time = (local - days * kMillisecondsPerDay) / kMillisecondsPerDay;
  const double day = days + kDaysFrom1970;
  const double date = day >= 0 ? day + time : day - time;
  if (!(date > kFirstDate - 1.0 && date < kDayAfterLast))
    return "a script Date before the year 100 or after 9999 cannot be passed to a test object";
  out.Clear();
  out.vt = VT_DATE;
  out.date = date;
  return std::nullopt;
}

}  // namespace qx::host::script
