#include "framework/items/caption_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference_caption_match.h"

namespace qxOpenAppHook {
namespace {

using namespace std::string_literals;

struct CaptionCase {
  std::string name;
  std::u16string pattern;
  std::u16string text;
  bool caseSensitive;
  bool matches;
};

// Letters in a cycle, so that a character out of place shows.
std::u16string Letters(std::size_t length, char16_t first) {
  std::u16string letters;
  for (std::size_t i = 0; i < length; ++i) letters.push_back(static_cast<char16_t>(first + i % 26));
  return letters;
}

std::u16string WithCharacter(std::u16string text, std::size_t at, char16_t c) {
  text[at] = c;
  return text;
}

// Longer than a state word (64 tokens) and than a lower-casing piece (256
// characters), read from the front and, with a leading wildcard, from the end.
std::vector<CaptionCase> LongCases() {
  const std::u16string lower = Letters(700, u'a');
  const std::u16string upper = Letters(700, u'A');
  const std::u16string tail = u"*" + upper.substr(1);
  return {
      {"long_pattern_matches_across_words_and_pieces", upper, lower, false, true},
      {"long_pattern_fails_on_one_character_deep_in_the_text", upper, WithCharacter(lower, 300, u'#'), false,
       false},
      {"long_question_marks_cross_word_boundaries", std::u16string(130, u'?') + u"x",
       std::u16string(130, u'Q') + u"X", false, true},
      {"wildcard_opening_the_second_word", Letters(63, u'a') + u"*z", Letters(63, u'a') + u"xyz", false,
       true},
      {"long_leading_wildcard_reads_pieces_from_the_end", tail, u"prefix" + lower.substr(1), false, true},
      {"long_leading_wildcard_fails_on_a_character_far_from_the_end", tail,
       WithCharacter(u"prefix" + lower.substr(1), 200, u'#'), false, false},
  };
}

std::vector<CaptionCase> Cases() {
  std::vector<CaptionCase> cases = {
      {"apple_star_matches_Apple_pie_with_case_option_off", u"apple*", u"Apple pie", false, true},
      {"case_option_on_compares_as_given", u"apple*", u"Apple pie", true, false},
      {"case_option_on_matches_the_same_case", u"Apple*", u"Apple pie", true, true},
      {"upper_case_pattern_matches_lower_case_text", u"APPLE PIE", u"apple pie", false, true},
      {"question_mark_needs_a_character", u"a?c", u"ac", false, false},
      {"question_mark_takes_exactly_one", u"a?c", u"abc", false, true},
      {"question_mark_never_takes_the_end", u"?*", u"", false, false},
      {"double_star_matches_an_asterisk", u"**x", u"*x", false, true},
      {"double_star_is_no_wildcard", u"**x", u"abcx", false, false},
      {"double_star_needs_its_asterisk", u"**x", u"x", false, false},
      {"double_star_takes_one_asterisk_only", u"**x", u"**x", false, false},
      {"double_star_at_the_end_is_literal", u"a**", u"ab", false, false},
      {"empty_pattern_matches_the_empty_text", u"", u"", false, true},
      {"empty_pattern_matches_nothing_else", u"", u"a", false, false},
      {"lone_star_matches_the_empty_text", u"*", u"", false, true},
      {"lone_star_matches_anything", u"*", u"anything at all", false, true},
      {"whole_text_must_be_consumed", u"apple", u"apple pie", false, false},
      {"whole_pattern_must_be_consumed", u"apple pie", u"apple", false, false},
      {"leading_wildcard_anchors_at_the_end", u"*pie", u"apple pie", false, true},
      {"leading_wildcard_does_not_float", u"*pie", u"pie crust", false, false},
      {"wildcards_keep_their_order", u"a*b*c", u"aXbYc", false, true},
      {"wildcards_out_of_order_fail", u"a*b*c", u"aXcYb", false, false},
      {"many_stars_match", u"*a*a*a*a*b", u"xaxaaxab", false, true},
      {"many_stars_need_every_literal", u"*a*a*a*a*b", u"aaab", false, false},
      {"wildcard_takes_asterisks", u"a*", u"a**", false, true},
      {"case_option_off_lower_cases_beyond_basic_latin", u"ÄPFEL*", u"äpfel und birnen", false, true},
      {"non_basic_latin_literals", u"€*ß", u"€ 5 ß", true, true},
      {"non_basic_latin_literals_must_agree", u"€*ß", u"€ 5 s", true, false},
      {"zero_is_an_ordinary_character", u"a\0b"s, u"a\0b"s, false, true},
      {"zero_does_not_end_the_text", u"a"s, u"a\0b"s, false, false},
      // Reversal reads "***" from the other side: left to right it is a literal
      // asterisk then a wildcard, reversed it is a wildcard then the asterisk.
      // So "***x" wants the text to end in "*x", not to start with "*".
      {"three_stars_then_x_want_asterisk_x_at_the_end", u"***x", u"a*x", false, true},
      {"three_stars_then_x_do_not_want_a_leading_asterisk", u"***x", u"*ax", false, false},
      // A trailing wildcard keeps the pattern as written.
      {"unreversed_three_stars_are_asterisk_then_wildcard", u"***x*", u"*ax", false, true},
      {"unreversed_three_stars_need_the_asterisk", u"***x*", u"a*x", false, false},
  };
  for (CaptionCase &c : LongCases()) cases.push_back(std::move(c));
  return cases;
}

class CaptionMatchTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionMatchTest, FastMatcherAndReferenceGiveTheExpectedResult) {
  const CaptionCase &c = GetParam();
  EXPECT_EQ(MatchCaption(c.pattern, c.text, c.caseSensitive), c.matches);
  EXPECT_EQ(reference::MatchCaption(c.pattern, c.text, c.caseSensitive), c.matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptionMatchTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<CaptionCase> &info) { return info.param.name; });

// A matcher that tries every split hangs on these (the test runner's
// time-out); the last one is reversed into the same trouble.
TEST(CaptionMatchManyStars, LongTextIsAnsweredForPatternsThatDefeatBacktracking) {
  const std::u16string run(100000, u'a');
  const struct {
    std::u16string pattern;
    std::u16string matching;
  } cases[] = {
      {u"a*a*a*a*a*a*a*a*b", run + u"b"},
      {u"*a*a*a*a*a*a*a*a*b*", run + u"b"},
      {u"?*?*?*?*?*?*?*?*b", run + u"b"},
      {u"*b*a*a*a*a*a*a*a*a", u"b" + run},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.pattern.begin(), c.pattern.end()));
    EXPECT_FALSE(MatchCaption(c.pattern, run, false));
    EXPECT_TRUE(MatchCaption(c.pattern, c.matching, false));
  }
}

// The pattern is prepared once for a whole list of items; no item may see
// what an earlier one left behind.
TEST(CaptionPatternReuse, EachTextIsMatchedFromTheStart) {
  const CaptionPattern pattern(u"a*b", false);
  EXPECT_FALSE(pattern.Matches(u"aaaa"));
  EXPECT_FALSE(pattern.Matches(u"b"));
  EXPECT_TRUE(pattern.Matches(u"AxB"));
  EXPECT_FALSE(pattern.Matches(u""));
}

}  // namespace
}  // namespace qxOpenAppHook
