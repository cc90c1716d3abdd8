#include "framework/items/caption_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference_caption_match.h"
#include "qxcom/wstring.h"

namespace qxOpenAppHook {
namespace {

struct CaptionCase {
  std::string name;
  qx::com::WString pattern;
  qx::com::WString text;
  bool caseSensitive;
  bool matches;
};

// Letters in a cycle, so that a character out of place shows.
qx::com::WString Letters(std::size_t length, WCHAR first) {
  qx::com::WString letters;
  for (std::size_t i = 0; i < length; ++i) letters.push_back(static_cast<WCHAR>(first + i % 26));
  return letters;
}

// A prefix before a text, appended rather than inserted: GCC 12's
// -Wrestrict misreads the insertion operator+ makes of a literal and a
// temporary.
qx::com::WString Joined(const OLECHAR *prefix, const qx::com::WString &rest) {
  qx::com::WString text = prefix;
  return text += rest;
}

qx::com::WString WithCharacter(qx::com::WString text, std::size_t at, WCHAR c) {
  text[at] = c;
  return text;
}

// Longer than a state word (64 tokens) and than a lower-casing piece (256
// characters), read from the front and, with a leading wildcard, from the end.
std::vector<CaptionCase> LongCases() {
  const qx::com::WString lower = Letters(700, OLESTR('a'));
  const qx::com::WString upper = Letters(700, OLESTR('A'));
  const qx::com::WString tail = Joined(OLESTR("*"), upper.substr(1));
  return {
      {"long_pattern_matches_across_words_and_pieces", upper, lower, false, true},
      {"long_pattern_fails_on_one_character_deep_in_the_text", upper, WithCharacter(lower, 300, OLESTR('#')),
       false, false},
      {"long_question_marks_cross_word_boundaries", qx::com::WString(130, OLESTR('?')) + OLESTR("x"),
       qx::com::WString(130, OLESTR('Q')) + OLESTR("X"), false, true},
      {"wildcard_opening_the_second_word", Letters(63, OLESTR('a')) + OLESTR("*z"),
       Letters(63, OLESTR('a')) + OLESTR("xyz"), false, true},
      {"long_leading_wildcard_reads_pieces_from_the_end", tail, Joined(OLESTR("prefix"), lower.substr(1)),
       false, true},
      {"long_leading_wildcard_fails_on_a_character_far_from_the_end", tail,
       WithCharacter(Joined(OLESTR("prefix"), lower.substr(1)), 200, OLESTR('#')), false, false},
  };
}

std::vector<CaptionCase> Cases() {
  std::vector<CaptionCase> cases = {
      {"apple_star_matches_Apple_pie_with_case_option_off", OLESTR("apple*"), OLESTR("Apple pie"), false,
       true},
      {"case_option_on_compares_as_given", OLESTR("apple*"), OLESTR("Apple pie"), true, false},
      {"case_option_on_matches_the_same_case", OLESTR("Apple*"), OLESTR("Apple pie"), true, true},
      {"upper_case_pattern_matches_lower_case_text", OLESTR("APPLE PIE"), OLESTR("apple pie"), false, true},
      {"question_mark_needs_a_character", OLESTR("a?c"), OLESTR("ac"), false, false},
      {"question_mark_takes_exactly_one", OLESTR("a?c"), OLESTR("abc"), false, true},
      {"question_mark_never_takes_the_end", OLESTR("?*"), OLESTR(""), false, false},
      {"double_star_matches_an_asterisk", OLESTR("**x"), OLESTR("*x"), false, true},
      {"double_star_is_no_wildcard", OLESTR("**x"), OLESTR("abcx"), false, false},
      {"double_star_needs_its_asterisk", OLESTR("**x"), OLESTR("x"), false, false},
      {"double_star_takes_one_asterisk_only", OLESTR("**x"), OLESTR("**x"), false, false},
      {"double_star_at_the_end_is_literal", OLESTR("a**"), OLESTR("ab"), false, false},
      {"empty_pattern_matches_the_empty_text", OLESTR(""), OLESTR(""), false, true},
      {"empty_pattern_matches_nothing_else", OLESTR(""), OLESTR("a"), false, false},
      {"lone_star_matches_the_empty_text", OLESTR("*"), OLESTR(""), false, true},
      {"lone_star_matches_anything", OLESTR("*"), OLESTR("anything at all"), false, true},
      {"whole_text_must_be_consumed", OLESTR("apple"), OLESTR("apple pie"), false, false},
      {"whole_pattern_must_be_consumed", OLESTR("apple pie"), OLESTR("apple"), false, false},
      {"leading_wildcard_anchors_at_the_end", OLESTR("*pie"), OLESTR("apple pie"), false, true},
      {"leading_wildcard_does_not_float", OLESTR("*pie"), OLESTR("pie crust"), false, false},
      {"wildcards_keep_their_order", OLESTR("a*b*c"), OLESTR("aXbYc"), false, true},
      {"wildcards_out_of_order_fail", OLESTR("a*b*c"), OLESTR("aXcYb"), false, false},
      {"many_stars_match", OLESTR("*a*a*a*a*b"), OLESTR("xaxaaxab"), false, true},
      {"many_stars_need_every_literal", OLESTR("*a*a*a*a*b"), OLESTR("aaab"), false, false},
      {"wildcard_takes_asterisks", OLESTR("a*"), OLESTR("a**"), false, true},
      {"case_option_off_lower_cases_beyond_basic_latin", OLESTR("ÄPFEL*"), OLESTR("äpfel und birnen"), false,
       true},
      {"non_basic_latin_literals", OLESTR("€*ß"), OLESTR("€ 5 ß"), true, true},
      {"non_basic_latin_literals_must_agree", OLESTR("€*ß"), OLESTR("€ 5 s"), true, false},
      {"zero_is_an_ordinary_character", qx::com::WString(OLESTR("a\0b"), 3),
       qx::com::WString(OLESTR("a\0b"), 3), false, true},
      {"zero_does_not_end_the_text", OLESTR("a"), qx::com::WString(OLESTR("a\0b"), 3), false, false},
      // Reversal reads "***" from the other side: left to right it is a literal
      // asterisk then a wildcard, reversed it is a wildcard then the asterisk.
      // So "***x" wants the text to end in "*x", not to start with "*".
      {"three_stars_then_x_want_asterisk_x_at_the_end", OLESTR("***x"), OLESTR("a*x"), false, true},
      {"three_stars_then_x_do_not_want_a_leading_asterisk", OLESTR("***x"), OLESTR("*ax"), false, false},
      // A trailing wildcard keeps the pattern as written.
      {"unreversed_three_stars_are_asterisk_then_wildcard", OLESTR("***x*"), OLESTR("*ax"), false, true},
      {"unreversed_three_stars_need_the_asterisk", OLESTR("***x*"), OLESTR("a*x"), false, false},
  };
  for (CaptionCase &c : LongCases()) cases.push_back(std::move(c));
  return cases;
}

class CaptionMatchTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionMatchTest, FastMatcherAndReferenceGiveTheExpectedResult) {
  const CaptionCase &c = GetParam();
  EXPECT_EQ(MatchCaption(c.pattern, c.text, c.caseSensitive), c.matches);
  EXPECT_EQ(reference::MatchCaption(c.pattern, c.text, c.caseSensitive), c.matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptionMatchTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<CaptionCase> &info) { return info.param.name; });

// A matcher that tries every split hangs on these (the test runner's
// time-out); the last one is reversed into the same trouble.
TEST(CaptionMatchManyStars, LongTextIsAnsweredForPatternsThatDefeatBacktracking) {
  const qx::com::WString run(100000, OLESTR('a'));
  const struct {
    qx::com::WString pattern;
    qx::com::WString matching;
  } cases[] = {
      {OLESTR("a*a*a*a*a*a*a*a*b"), run + OLESTR("b")},
      {OLESTR("*a*a*a*a*a*a*a*a*b*"), run + OLESTR("b")},
      {OLESTR("?*?*?*?*?*?*?*?*b"), run + OLESTR("b")},
      {OLESTR("*b*a*a*a*a*a*a*a*a"), OLESTR("b") + run},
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
  const CaptionPattern pattern(OLESTR("a*b"), false);
  EXPECT_FALSE(pattern.Matches(OLESTR("aaaa")));
  EXPECT_FALSE(pattern.Matches(OLESTR("b")));
  EXPECT_TRUE(pattern.Matches(OLESTR("AxB")));
  EXPECT_FALSE(pattern.Matches(OLESTR("")));
}

}  // namespace
}  // namespace qxOpenAppHook
