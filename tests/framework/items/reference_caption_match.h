// The caption match done the plain way, step by step: lower-case, reverse a
// pattern with only a leading wildcard, then walk the pattern and try every
// split at each wildcard. Exponential on patterns with many stars, so it lives
// here, to check the fast matcher against on small inputs.
#pragma once
#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>
#include "qxcom/wstring.h"

namespace qxOpenAppHook::reference {

// The end of a view stands for the terminating zero: both must be reached
// together.
inline bool MatchRest(qx::com::WStringView pattern, qx::com::WStringView text) {
  while (!pattern.empty()) {
    if (pattern[0] == OLESTR('*') && pattern.size() > 1 && pattern[1] == OLESTR('*')) {
      if (text.empty() || text[0] != OLESTR('*')) return false;
      pattern.remove_prefix(2);
      text.remove_prefix(1);
      continue;
    }
    if (pattern[0] == OLESTR('*')) {
      for (std::size_t split = 0; split <= text.size(); ++split) {
        if (MatchRest(pattern.substr(1), text.substr(split))) return true;
      }
      return false;
    }
    if (text.empty() || (pattern[0] != OLESTR('?') && pattern[0] != text[0])) return false;
    pattern.remove_prefix(1);
    text.remove_prefix(1);
  }
  return text.empty();
}

inline bool MatchCaption(qx::com::WStringView pattern, qx::com::WStringView text, bool caseSensitive) {
  qx::com::WString p(pattern);
  qx::com::WString t(text);
  if (!caseSensitive) {
    CharLowerBuffW(p.data(), static_cast<DWORD>(p.size()));
    CharLowerBuffW(t.data(), static_cast<DWORD>(t.size()));
  }
  if (!p.empty() && p.front() == OLESTR('*') && p.back() != OLESTR('*')) {
    std::reverse(p.begin(), p.end());
    std::reverse(t.begin(), t.end());
  }
  return MatchRest(p, t);
}

}  // namespace qxOpenAppHook::reference
