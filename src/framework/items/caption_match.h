// Matching an item's text against a caption pattern: "*" stands for any run of
// characters, "?" for exactly one, "**" for one literal asterisk. A pattern that
// starts with a wildcard and does not end with one is matched from the end of
// the text: pattern and text are both reversed first.
//
// The match takes time linear in the text for a given pattern, whatever its
// stars; a try-every-split matcher would take exponential time and hang the
// host on patterns with many of them.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "qxcom/wstring.h"

namespace qxOpenAppHook {

// A caption pattern prepared once and matched against many item texts. An
// absent text is matched as an empty view; a zero inside a view is an ordinary
// character, the view's end is the text's end.
class CaptionPattern {
 public:
  // Unless caseSensitive, pattern and texts are compared lower-cased.
  CaptionPattern(qx::com::WStringView pattern, bool caseSensitive);

  bool Matches(qx::com::WStringView text) const;

 private:
  // The pattern is a chain of states: bit i of a state set is on while the
  // first i tokens have matched the text read so far.
  struct WordMasks {
    std::uint64_t wildcards = 0;  // tokens "*", any run
    std::uint64_t anyOne = 0;     // tokens "?"
  };
  // The tokens that are one given character, within one word of the set.
  struct LiteralWord {
    WCHAR character;
    std::uint32_t word;
    std::uint64_t bits;
  };

  void AddToken(std::uint64_t WordMasks::*kind);
  void AddLiteral(WCHAR character);
  void IndexLiterals();
  using LiteralRange = std::pair<const LiteralWord *, const LiteralWord *>;
  LiteralRange LiteralsOf(WCHAR c) const;
  LiteralRange OtherLiteralsOf(WCHAR c) const;
  template <std::size_t Extent>
  bool Run(std::span<std::uint64_t, Extent> states, qx::com::WStringView text) const;
  template <std::size_t Extent>
  bool Consume(std::span<std::uint64_t, Extent> states, WCHAR c) const;

  bool caseSensitive_;
  bool reversed_;
  bool endsInWildcard_ = false;
  std::size_t finalBit_ = 0;
  std::vector<WordMasks> masks_;
  // Sparse, sorted by character then word: memory stays linear in the pattern
  // however many characters it uses.
  std::vector<LiteralWord> literals_;
  std::array<std::pair<std::uint32_t, std::uint32_t>, 128> asciiLiterals_{};
};

bool MatchCaption(qx::com::WStringView pattern, qx::com::WStringView text, bool caseSensitive);

}  // namespace qxOpenAppHook
