#include "framework/items/caption_match.h"

#include <windows.h>

#include <algorithm>
#include <tuple>

namespace qxOpenAppHook {
namespace {

constexpr std::size_t kBitsPerWord = 64;
// Texts are reversed and lower-cased a piece at a time on the stack, so that
// matching an item allocates nothing and a long text is not copied whole.
// Pieces start short and double: most items fail within a few characters.
constexpr std::size_t kFirstPieceLength = 8;
constexpr std::size_t kPieceLength = 256;

std::uint64_t BitOf(std::size_t bit) { return std::uint64_t{1} << (bit % kBitsPerWord); }

// Hands the text to `take` in pieces, in matching order: last to first when
// reversed, lower-cased when asked, until `take` answers false. Answers
// whether every piece was taken.
template <class Take>
bool ForEachPiece(qx::com::WStringView text, bool reversed, bool lowerCase, Take take) {
  if (!reversed && !lowerCase) return take(text);
  // Lower-casing maps each UTF-16 code unit on its own, so the text may be
  // cut anywhere.
  std::array<WCHAR, kPieceLength> piece;
  for (std::size_t longest = kFirstPieceLength; !text.empty();
       longest = std::min(longest * 2, kPieceLength)) {
    const std::size_t length = std::min(text.size(), longest);
    if (reversed) {
      std::reverse_copy(text.end() - length, text.end(), piece.begin());
      text.remove_suffix(length);
    } else {
      std::copy_n(text.begin(), length, piece.begin());
      text.remove_prefix(length);
    }
    if (lowerCase) CharLowerBuffW(piece.data(), static_cast<DWORD>(length));
    if (!take(qx::com::WStringView(piece.data(), length))) return false;
  }
  return true;
}

}  // namespace

// The pattern is read once, in matching order, and tokenised as it goes: an
// asterisk is a wildcard unless the next character is one too, in which case
// the two are a literal asterisk. So a wildcard is never followed by another.
CaptionPattern::CaptionPattern(qx::com::WStringView pattern, bool caseSensitive)
    : caseSensitive_(caseSensitive),
      // An asterisk has no case, so the pattern as given decides. Reading the
      // reversed pattern pairs the asterisks of a run of three or more
      // differently from the original; that is how the caption match has
      // always behaved.
      reversed_(!pattern.empty() && pattern.front() == OLESTR('*') && pattern.back() != OLESTR('*')),
      masks_(pattern.size() / kBitsPerWord + 1) {
  literals_.reserve(pattern.size());
  bool pendingStar = false;
  ForEachPiece(pattern, reversed_, !caseSensitive_, [this, &pendingStar](qx::com::WStringView piece) {
    for (const WCHAR c : piece) {
      if (pendingStar) {
        pendingStar = false;
        if (c == OLESTR('*')) {
          AddLiteral(OLESTR('*'));
          continue;
        }
        AddToken(&WordMasks::wildcards);
      }
      if (c == OLESTR('*')) {
        pendingStar = true;
      } else if (c == OLESTR('?')) {
        AddToken(&WordMasks::anyOne);
      } else {
        AddLiteral(c);
      }
    }
    return true;
  });
  endsInWildcard_ = pendingStar;
  if (pendingStar) AddToken(&WordMasks::wildcards);
  masks_.resize(finalBit_ / kBitsPerWord + 1);
  IndexLiterals();
}

void CaptionPattern::AddToken(std::uint64_t WordMasks::*kind) {
  ++finalBit_;
  masks_[finalBit_ / kBitsPerWord].*kind |= BitOf(finalBit_);
}

void CaptionPattern::AddLiteral(WCHAR character) {
  ++finalBit_;
  literals_.push_back({character, static_cast<std::uint32_t>(finalBit_ / kBitsPerWord), BitOf(finalBit_)});
}

// Sorts the literal tokens by character, merges those of one character in one
// word, and notes where each basic Latin character's run starts and ends.
void CaptionPattern::IndexLiterals() {
  const auto key = [](const LiteralWord &l) { return std::tie(l.character, l.word); };
  std::sort(literals_.begin(), literals_.end(),
            [&key](const auto &a, const auto &b) { return key(a) < key(b); });
  std::size_t merged = 0;
  for (const LiteralWord &literal : literals_) {
    if (merged > 0 && key(literals_[merged - 1]) == key(literal)) {
      literals_[merged - 1].bits |= literal.bits;
    } else {
      literals_[merged++] = literal;
    }
  }
  literals_.resize(merged);
  for (std::uint32_t i = 0; i < merged; ++i) {
    const WCHAR c = literals_[i].character;
    if (c >= asciiLiterals_.size()) break;
    if (i == 0 || literals_[i - 1].character != c) asciiLiterals_[c].first = i;
    asciiLiterals_[c].second = i + 1;
  }
}

inline CaptionPattern::LiteralRange CaptionPattern::LiteralsOf(WCHAR c) const {
  if (c >= asciiLiterals_.size()) return OtherLiteralsOf(c);
  return {literals_.data() + asciiLiterals_[c].first, literals_.data() + asciiLiterals_[c].second};
}

CaptionPattern::LiteralRange CaptionPattern::OtherLiteralsOf(WCHAR c) const {
  struct ByCharacter {
    bool operator()(const LiteralWord &literal, WCHAR c) const { return literal.character < c; }
    bool operator()(WCHAR c, const LiteralWord &literal) const { return c < literal.character; }
  };
  const LiteralWord *const begin = literals_.data();
  return std::equal_range(begin, begin + literals_.size(), c, ByCharacter{});
}

template <std::size_t Extent>
inline bool CaptionPattern::Consume(std::span<std::uint64_t, Extent> states, WCHAR c) const {
  auto [literal, literalEnd] = LiteralsOf(c);
  std::uint64_t shiftCarry = 0;
  std::uint64_t passCarry = 0;
  std::uint64_t alive = 0;
  for (std::size_t w = 0; w < states.size(); ++w) {
    const std::uint64_t before = states[w];
    std::uint64_t takesC = masks_[w].anyOne;
    if (literal != literalEnd && literal->word == w) takesC |= (literal++)->bits;
    // A state inside a wildcard stays: the wildcard takes c as well.
    const std::uint64_t after = (((before << 1) | shiftCarry) & takesC) | (before & masks_[w].wildcards);
    shiftCarry = before >> (kBitsPerWord - 1);
    // The state just before a wildcard is also past it: it may match nothing.
    states[w] = after | (((after << 1) | passCarry) & masks_[w].wildcards);
    passCarry = after >> (kBitsPerWord - 1);
    alive |= states[w];
  }
  // Stop once nothing can match, or once a trailing wildcard is reached: it
  // takes whatever follows.
  return alive != 0 && !(endsInWildcard_ && (states[finalBit_ / kBitsPerWord] & BitOf(finalBit_)));
}

template <std::size_t Extent>
bool CaptionPattern::Run(std::span<std::uint64_t, Extent> states, qx::com::WStringView text) const {
  std::fill(states.begin(), states.end(), 0);
  states[0] = 1 | (BitOf(1) & masks_[0].wildcards);
  ForEachPiece(text, reversed_, !caseSensitive_, [this, states](qx::com::WStringView piece) {
    return std::all_of(piece.begin(), piece.end(), [this, states](WCHAR c) { return Consume(states, c); });
  });
  return states[finalBit_ / kBitsPerWord] & BitOf(finalBit_);
}

bool CaptionPattern::Matches(qx::com::WStringView text) const {
  // Most patterns fit one word: a fixed extent lets the loop over words unroll.
  if (masks_.size() == 1) {
    std::uint64_t states = 0;
    return Run(std::span<std::uint64_t, 1>(&states, 1), text);
  }
  std::vector<std::uint64_t> states(masks_.size());
  return Run(std::span(states), text);
}

bool MatchCaption(qx::com::WStringView pattern, qx::com::WStringView text, bool caseSensitive) {
  return CaptionPattern(pattern, caseSensitive).Matches(text);
}

}  // namespace qxOpenAppHook
