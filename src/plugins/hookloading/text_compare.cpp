/*
 * Compares two texts by lower-casing copies of both, so the callers' texts stay unchanged; texts
 * of different length are unequal at once.
 */
#include "plugins/hookloading/text_compare.h"

#include <windows.h>

namespace qxOpenApps {

bool EqualIgnoringCase(qx::com::WStringView a, qx::com::WStringView b) {
  if (a.size() != b.size()) return false;
  qx::com::WString lowerA(a), lowerB(b);
  CharLowerBuffW(lowerA.data(), static_cast<DWORD>(lowerA.size()));
  CharLowerBuffW(lowerB.data(), static_cast<DWORD>(lowerB.size()));
  return lowerA == lowerB;
}

}  // namespace qxOpenApps
