/*
 * Converts between DATE values and calendar fields through a day count from 1970, and formats the
 * fields as US English text. SplitDate and JoinDate are the two directions, and FormatDate prints
 * what SplitDate returns. JoinDate tests the range itself; callers of the other two must do so
 * first.
 */
#include "oleaut/date_value.h"

#include <cmath>

namespace qx::oleaut {
namespace {

constexpr double kFirstDate = -657434.0;     // 1 January 100
constexpr double kDayAfterLast = 2958466.0;  // 1 January 10000
constexpr long kSecondsPerDay = 86400;
constexpr long kDaysFrom1970 = 25569;  // 1 January 1970 is day 25569

// Days from 1 January 1970 in the proleptic Gregorian calendar.
long DaysFromCivil(long year, int month, int day) {
  // Years start on 1 March here, so January and February count to the year before and a leap day
  // comes last.
  year -= month <= 2;
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  // With March as month 0, 1 April gives (153 * 1 + 2) / 5 = 31 days.
  const long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(long days, DateParts *parts) {
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long dayOfEra = days - era * 146097;
  // Leap days come out before the division, or the last day of a leap year would spill over: day
  // 1460 gives 1459 / 365 = 3, not 4.
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long shiftedMonth = (5 * dayOfYear + 2) / 153;
  parts->day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  parts->month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  parts->year = static_cast<int>(yearOfEra + era * 400 + (parts->month <= 2));
}

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::u16string Text(long number) {
  const std::string digits = std::to_string(number);
  return std::u16string(digits.begin(), digits.end());
}

std::u16string TwoDigits(int number) { return (number < 10 ? u"0" : u"") + Text(number); }

std::u16string ShortDate(const DateParts &p) {
  return Text(p.month) + u"/" + Text(p.day) + u"/" + Text(p.year);
}

std::u16string LongTime(const DateParts &p) {
  const int hour = p.hour % 12 == 0 ? 12 : p.hour % 12;
  return Text(hour) + u":" + TwoDigits(p.minute) + u":" + TwoDigits(p.second) +
         (p.hour < 12 ? u" AM" : u" PM");
}

}  // namespace

bool IsDateInRange(double value) { return value > kFirstDate - 1.0 && value < kDayAfterLast; }

DateParts SplitDate(DATE value) {
  // Truncation, not floor, finds the day: -2.5 is noon on day -2.
  long day = static_cast<long>(std::trunc(value));
  long seconds = std::lround(std::fabs(value - std::trunc(value)) * kSecondsPerDay);
  if (seconds >= kSecondsPerDay) {  // rounded up to the next midnight
    seconds -= kSecondsPerDay;
    ++day;
  }
  DateParts parts;
  CivilFromDays(day - kDaysFrom1970, &parts);
  parts.hour = static_cast<int>(seconds / 3600);
  parts.minute = static_cast<int>(seconds / 60 % 60);
  parts.second = static_cast<int>(seconds % 60);
  return parts;
}

bool JoinDate(const DateParts &p, DATE *out) {
  // The month is tested first because DaysInMonth indexes its table with it.
  if (p.month < 1 || p.month > 12 || p.day < 1 || p.day > DaysInMonth(p.year, p.month)) return false;
  if (p.hour < 0 || p.hour > 23 || p.minute < 0 || p.minute > 59 || p.second < 0 || p.second > 59)
    return false;
  const double day = static_cast<double>(DaysFromCivil(p.year, p.month, p.day) + kDaysFrom1970);
  const double time = (p.hour * 3600 + p.minute * 60 + p.second) / static_cast<double>(kSecondsPerDay);
  // Before day 0 the time is subtracted, to match SplitDate: day -2 at 18:00 is -2.75.
  const double value = day >= 0 ? day + time : day - time;
  if (!IsDateInRange(value)) return false;
  *out = value;
  return true;
}

std::u16string FormatDate(DATE value, ULONG flags) {
  const DateParts parts = SplitDate(value);
  if (flags & VAR_TIMEVALUEONLY) return LongTime(parts);
  if (flags & VAR_DATEVALUEONLY) return ShortDate(parts);
  const bool dayZero = parts.year == 1899 && parts.month == 12 && parts.day == 30;
  const bool midnight = parts.hour == 0 && parts.minute == 0 && parts.second == 0;
  // Tested before midnight, so the value 0 gives "12:00:00 AM" and not a date.
  if (dayZero) return LongTime(parts);
  if (midnight) return ShortDate(parts);
  return ShortDate(parts) + u" " + LongTime(parts);
}

}  // namespace qx::oleaut
