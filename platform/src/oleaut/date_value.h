// Automation dates: days since 30 December 1899, the fraction the time of
// day. Before that day the time counts forward from the day as well, so
// -1.25 is 6 AM on 29 December 1899.
#pragma once
#include <oleauto.h>

#include <string>

namespace qx::oleaut {

// The date and the time a DATE stands for, the time rounded to the second.
struct DateParts {
  int year = 1899;
  int month = 12;
  int day = 30;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// 1 January 100 to 31 December 9999: a DATE outside is DISP_E_OVERFLOW.
bool IsDateInRange(double value);

DateParts SplitDate(DATE value);
// False for a day the month has not or a time beyond the day.
bool JoinDate(const DateParts &parts, DATE *out);

// The text Windows gives in US English: the short date ("1/2/1970") alone
// when there is no time, the long time ("6:00:00 AM") alone on day 0, and
// both otherwise; VAR_DATEVALUEONLY or VAR_TIMEVALUEONLY keep one part.
std::u16string FormatDate(DATE value, ULONG flags);

// A US English date ("1/2/1970", "1-2-70"), a time ("13:30", "6:00:00 PM",
// "6 AM") or both, the date first. DISP_E_TYPEMISMATCH for other text.
HRESULT ParseDate(const OLECHAR *text, DATE *out);

}  // namespace qx::oleaut
