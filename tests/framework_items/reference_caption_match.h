// The caption match done the plain way, step by step: lower-case, reverse a
// pattern with only a leading wildcard, then walk the pattern and try every
// split at each wildcard. Exponential on patterns with many stars, so it lives
// here, to check the fast matcher against on small inputs.
#pragma once
#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace qxOpenAppHook::reference {

// The end of a view stands for the terminating zero: both must be reached
// together.
inline bool MatchRest(std::u16string_view pattern, std::u16string_view text) {
  while (!pattern.empty()) {
    if (pattern[0] == u'*' && pattern.size() > 1 && pattern[1] == u'*') {
      if (text.empty() || text[0] != u'*') return false;
      pattern.remove_prefix(2);
      text.remove_prefix(1);
      continue;
    }
    if (pattern[0] == u'*') {
      for (std::size_t split = 0; split <= text.size(); ++split) {
        if (MatchRest(pattern.substr(1), text.substr(split))) return true;
      }
      return false;
    }
    if (text.empty() || (pattern[0] != u'?' && pattern[0] != text[0])) return false;
    pattern.remove_prefix(1);
    text.remove_prefix(1);
  }
  return text.empty();
}

inline bool MatchCaption(std::u16string_view pattern, std::u16string_view text, bool caseSensitive) {
  std::u16string p(pattern);
  std::u16string t(text);
  if (!caseSensitive) {
    CharLowerBuffW(p.data(), static_cast<DWORD>(p.size()));
    CharLowerBuffW(t.data(), static_cast<DWORD>(t.size()));
  }
  if (!p.empty() && p.front() == u'*' && p.back() != u'*') {
    std::reverse(p.begin(), p.end());
    std::reverse(t.begin(), t.end());
  }
  return MatchRest(p, t);
}

}  // namespace qxOpenAppHook::reference
