/*
 * Checks how ParseKeyText splits key text. A bracketed name it knows becomes one named stroke with
 * character 0, and the rest becomes one stroke per character. Names are case-sensitive, so
 * "[down]" gives six characters, and "[[Up]" gives a plain bracket followed by the Up key.
 */
#include "host/engine/key_text.h"

#include <gtest/gtest.h>

namespace qx::host::engine {
namespace {

TEST(KeyTextTest, NamedKeysAndPlainCharacters) {
  struct Case {
    const char16_t *text;
    std::vector<KeyStroke> strokes;
  };
  const Case cases[] = {
      {u"[Down]", {{NamedKey::kDown, 0}}},
      {u"[Up][Esc]", {{NamedKey::kUp, 0}, {NamedKey::kEscape, 0}}},
      {u"a[Enter]", {{NamedKey::kNone, u'a'}, {NamedKey::kEnter, 0}}},
      {u"[down]",
       {{NamedKey::kNone, u'['},
        {NamedKey::kNone, u'd'},
        {NamedKey::kNone, u'o'},
        {NamedKey::kNone, u'w'},
        {NamedKey::kNone, u'n'},
        {NamedKey::kNone, u']'}}},
      {u"[[Up]", {{NamedKey::kNone, u'['}, {NamedKey::kUp, 0}}},
      {u"[", {{NamedKey::kNone, u'['}}},
      {u"", {}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.strokes, ParseKeyText(c.text)) << std::u16string_view(c.text).size();
}

}  // namespace
}  // namespace qx::host::engine
