// Caption matching speed. Each group has a baseline in the same run: compare
// the others against it as ratios.
//
// Many stars: 20 patterns full of wildcards against a 100,000-character text,
// next to 20 benign patterns of the same lengths with a single wildcard. Both
// kinds read the whole text and fail at its end.
//
// Item search: 10,000 items searched for a caption that matches only the
// last, next to a plain comparison of each text with the caption.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/items/caption_match.h"

namespace {

using qxOpenAppHook::CaptionPattern;
using qxOpenAppHook::MatchCaption;

constexpr std::size_t kPatternCount = 20;
constexpr std::size_t kTextLength = 100000;
constexpr int kItemCount = 10000;

std::u16string Repeated(std::u16string_view piece, std::size_t times) {
  std::u16string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Each shape keeps a try-every-split matcher busy on a run of "a"; the last is
// written with a leading wildcard and reversed into the same shape.
std::vector<std::u16string> PathologicalPatterns() {
  std::vector<std::u16string> patterns;
  for (std::size_t i = 0; i < kPatternCount; ++i) {
    const std::size_t stars = 4 + i;
    switch (i % 4) {
      case 0:
        patterns.push_back(Repeated(u"a*", stars) + u"b");
        break;
      case 1:
        patterns.push_back(Repeated(u"*a", stars) + u"*b*");
        break;
      case 2:
        patterns.push_back(Repeated(u"?*", stars) + u"b");
        break;
      default:
        patterns.push_back(u"*b" + Repeated(u"*a", stars));
        break;
    }
  }
  return patterns;
}

// "aaa*aaab" shapes: one wildcard, kept open to the end of the text.
std::vector<std::u16string> BenignPatterns() {
  std::vector<std::u16string> patterns;
  for (const std::u16string &pathological : PathologicalPatterns()) {
    const std::size_t letters = pathological.size() - 2;
    patterns.push_back(std::u16string(letters / 2, u'a') + u"*" +
                       std::u16string(letters - letters / 2, u'a') + u"b");
  }
  return patterns;
}

void MatchAll(benchmark::State &state, const std::vector<std::u16string> &patterns) {
  const std::u16string text(kTextLength, u'a');
  for (auto _ : state) {
    for (const std::u16string &pattern : patterns)
      benchmark::DoNotOptimize(MatchCaption(pattern, text, false));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(patterns.size() * text.size()));
}

void BM_ManyStars_BenignBaseline(benchmark::State &state) { MatchAll(state, BenignPatterns()); }
void BM_ManyStars_Pathological(benchmark::State &state) { MatchAll(state, PathologicalPatterns()); }
BENCHMARK(BM_ManyStars_BenignBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyStars_Pathological)->Unit(benchmark::kMillisecond);

std::vector<std::u16string> Items() {
  std::vector<std::u16string> items;
  for (int i = 0; i < kItemCount; ++i) {
    const std::string digits = std::to_string(100000 + i).substr(1);
    items.push_back(u"Item " + std::u16string(digits.begin(), digits.end()) + u" of the list");
  }
  return items;
}

const std::u16string kLastItem = u"Item 09999 of the list";

template <class IsWanted>
void SearchItems(benchmark::State &state, IsWanted isWanted) {
  const std::vector<std::u16string> items = Items();
  for (auto _ : state) {
    std::size_t found = 0;
    while (!isWanted(items[found])) ++found;
    if (found + 1 != items.size()) state.SkipWithError("the caption matched the wrong item");
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kItemCount);
}

void BM_ItemSearch_PlainComparisonBaseline(benchmark::State &state) {
  SearchItems(state, [](std::u16string_view item) { return item == kLastItem; });
}

// As a caller without a prepared pattern does it: one call per item.
void BM_ItemSearch_MatchCaption(benchmark::State &state, std::u16string caption) {
  SearchItems(state, [&caption](std::u16string_view item) { return MatchCaption(caption, item, false); });
}

void BM_ItemSearch_PreparedPattern(benchmark::State &state, std::u16string caption) {
  const CaptionPattern pattern(caption, false);
  SearchItems(state, [&pattern](std::u16string_view item) { return pattern.Matches(item); });
}

BENCHMARK(BM_ItemSearch_PlainComparisonBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ItemSearch_MatchCaption, trailing_wildcard, u"item 09999*")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ItemSearch_MatchCaption, leading_wildcard, u"*09999 of the LIST")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ItemSearch_PreparedPattern, trailing_wildcard, u"item 09999*")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ItemSearch_PreparedPattern, leading_wildcard, u"*09999 of the LIST")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
