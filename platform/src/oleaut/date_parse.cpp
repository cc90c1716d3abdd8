// Date text to dates, in US English: month/day/year, then a time.
#include "oleaut/date_value.h"
#include "oleaut/number_text.h"

namespace qx::oleaut {
namespace {

// Two-digit years: 00 to 29 are in this century, 30 to 99 in the last.
constexpr int kCenturyPivot = 30;

bool IsSpace(OLECHAR c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
OLECHAR Upper(OLECHAR c) { return c >= u'a' && c <= u'z' ? static_cast<OLECHAR>(c - (u'a' - u'A')) : c; }

class DateScanner {
 public:
  explicit DateScanner(const OLECHAR *text) : p_(text ? text : u"") {}

  bool Scan(DateParts *parts) {
    SkipSpaces();
    const bool date = ScanDate(parts);
    SkipSpaces();
    const bool time = ScanTime(parts);
    SkipSpaces();
    return (date || time) && *p_ == 0;
  }

 private:
  void SkipSpaces() {
    while (IsSpace(*p_)) ++p_;
  }

  // Up to four digits; the count read goes to `digits`.
  bool Number(int *value, int *digits = nullptr) {
    int count = 0;
    *value = 0;
    for (; IsDigit(*p_) && count < 4; ++p_, ++count) *value = *value * 10 + (*p_ - u'0');
    if (digits) *digits = count;
    return count > 0 && !IsDigit(*p_);
  }

  // Month, day and year, separated by "/" or "-".
  bool ScanDate(DateParts *parts) {
    const OLECHAR *start = p_;
    int month = 0, day = 0, year = 0, yearDigits = 0;
    const bool read = Number(&month) && (*p_ == u'/' || *p_ == u'-');
    const OLECHAR separator = *p_;
    if (!read || !(++p_, Number(&day)) || *p_ != separator || !(++p_, Number(&year, &yearDigits))) {
      p_ = start;
      return false;
    }
    if (yearDigits <= 2) year += year < kCenturyPivot ? 2000 : 1900;
    parts->year = year;
    parts->month = month;
    parts->day = day;
    return true;
  }

  // Hours with minutes and seconds after colons, or hours alone before AM
  // or PM.
  bool ScanTime(DateParts *parts) {
    if (!IsDigit(*p_)) return false;
    int hour = 0, minute = 0, second = 0;
    if (!Number(&hour)) return false;
    const bool minutes = *p_ == u':' && (++p_, Number(&minute));
    if (minutes && *p_ == u':' && !(++p_, Number(&second))) return false;
    SkipSpaces();
    const OLECHAR half = Upper(*p_);
    const bool meridiem = (half == u'A' || half == u'P') && Upper(p_[1]) == u'M';
    if (!minutes && !meridiem) return false;
    if (meridiem) {
      if (hour < 1 || hour > 12) return false;
      hour = hour % 12 + (half == u'P' ? 12 : 0);
      p_ += 2;
    }
    parts->hour = hour;
    parts->minute = minute;
    parts->second = second;
    return true;
  }

  const OLECHAR *p_;
};

}  // namespace

HRESULT ParseDate(const OLECHAR *text, DATE *out) {
  DateParts parts;
  if (!DateScanner(text).Scan(&parts) || !JoinDate(parts, out)) return DISP_E_TYPEMISMATCH;
  return S_OK;
}

}  // namespace qx::oleaut
