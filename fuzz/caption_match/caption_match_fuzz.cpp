// The fast caption matcher against the plain try-every-split reference, on
// small patterns and texts over a few symbols, so the reference stays quick.
//
// Input: one byte of options (bit 0: compare with case; the rest: how often to
// repeat), then symbols, the pattern's up to the first separator and the
// text's after it. Repetition carries the text, and a pattern without a
// wildcard, past a state word and a lower-casing piece while keeping the
// reference linear.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/items/caption_match.h"
#include "reference_caption_match.h"

namespace {

constexpr char16_t kSymbols[] = {u'a', u'b', u'A', u'*', u'?', u'\0', u'\u00C4', u'\u00E4'};
constexpr std::size_t kSymbolCount = sizeof(kSymbols) / sizeof(kSymbols[0]);
constexpr std::size_t kSeparator = kSymbolCount;
constexpr std::size_t kMaxPattern = 12;
constexpr std::size_t kMaxStars = 4;
constexpr std::size_t kMaxText = 24;
constexpr std::size_t kMaxRepeat = 16;

std::u16string Repeated(const std::u16string &text, std::size_t times) {
  std::u16string repeated;
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

void Print(const char *what, const std::u16string &text) {
  std::fprintf(stderr, "%s (%zu):", what, text.size());
  for (char16_t c : text) std::fprintf(stderr, " %04X", static_cast<unsigned>(c));
  std::fprintf(stderr, "\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size == 0) return 0;
  const bool caseSensitive = data[0] & 1;
  const std::size_t repeat = 1 + (data[0] >> 1) % kMaxRepeat;
  std::u16string pattern;
  std::u16string text;
  std::size_t stars = 0;
  bool inText = false;
  for (std::size_t i = 1; i < size; ++i) {
    const std::size_t symbol = data[i] % (kSymbolCount + 1);
    if (symbol == kSeparator) {
      inText = true;
      continue;
    }
    const char16_t c = kSymbols[symbol];
    if (inText) {
      if (text.size() < kMaxText) text.push_back(c);
    } else if (pattern.size() < kMaxPattern && (c != u'*' || stars < kMaxStars)) {
      pattern.push_back(c);
      stars += c == u'*';
    }
  }
  if (stars == 0) pattern = Repeated(pattern, repeat);
  if (stars <= 1) text = Repeated(text, repeat);

  const bool fast = qxOpenAppHook::MatchCaption(pattern, text, caseSensitive);
  const bool expected = qxOpenAppHook::reference::MatchCaption(pattern, text, caseSensitive);
  if (fast != expected) {
    Print("pattern", pattern);
    Print("text", text);
    std::fprintf(stderr, "case sensitive: %d, fast: %d, reference: %d\n", caseSensitive, fast, expected);
    std::abort();
  }
  return 0;
}
