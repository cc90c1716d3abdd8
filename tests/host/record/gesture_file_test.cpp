// Gestures files: what a good one says, and that every fault is refused
// with the line it is on.
#include "host/record/gesture_file.h"

#include <gtest/gtest.h>

namespace qx::host::record {
namespace {

TEST(GestureFile, ReadsThePageAndEachGestureWithItsLine) {
  const GestureFile file = ReadGestures(R"({
  "page": "shop.html",
  "gestures": [
    {"click": "#gift"},

    {"click": "#help", "button": "right"}, {"click": "#terms", "button": "middle"},
    {"type": "Tea [for] two", "into": "#coupon"},
    {"select": "Banana", "in": "#tea"}, {"select": ["Lemon", "Milk"], "in": "#extras"}
  ]
})",
                                        "pages");
  EXPECT_EQ(std::filesystem::path("pages") / "shop.html", file.page);
  EXPECT_EQ(2, file.pageLine);
  ASSERT_EQ(6u, file.gestures.size());
  const struct {
    int line;
    std::string description;
  } expected[] = {{4, "click #gift"},
                  {6, "right click #help"},
                  {6, "middle click #terms"},
                  {7, "type \"Tea [for] two\" into #coupon"},
                  {8, "select \"Banana\" in #tea"},
                  {8, "select [\"Lemon\",\"Milk\"] in #extras"}};
  for (size_t i = 0; i < file.gestures.size(); ++i) {
    EXPECT_EQ(expected[i].line, file.gestures[i].line) << i;
    EXPECT_EQ(expected[i].description, Describe(file.gestures[i])) << i;
  }
  EXPECT_EQ(GestureKind::kType, file.gestures[3].kind);
  EXPECT_EQ("Tea [for] two", file.gestures[3].text);
  EXPECT_EQ(GestureKind::kSelect, file.gestures[5].kind);
  EXPECT_EQ((std::vector<std::string>{"Lemon", "Milk"}), file.gestures[5].items);
  EXPECT_EQ("#extras", file.gestures[5].selector);
}

TEST(GestureFile, RefusesEachFaultNamingItsLine) {
  const struct {
    const char *name;
    const char *text;
    const char *message;
  } cases[] = {
      {"malformed JSON",
       "{\n\"page\": \"a.html\",\n\"gestures\": [\n{\"click\": \"#a\"}\n{\"click\": \"#b\"}]}",
       "line 5: this is no JSON text: syntax error while parsing array - unexpected '{'; expected ']'"},
      {"cut short", "{\n\"page\": \"a.html\",\n\"gestures\": [\n", "line 4: this is no JSON text"},
      {"a gesture kind that does not exist",
       "{\"page\": \"a.html\",\n \"gestures\": [\n  {\"click\": \"#a\"},\n  {\"hover\": \"#b\"}\n]}",
       "line 4: there is no gesture \"hover\"; a gesture clicks"},
      {"a gesture that is no object", "{\"page\": \"a.html\",\n \"gestures\": [\n  \"#a\"]}",
       "line 3: a gesture is an object"},
      {"a button that does not exist",
       "{\"page\": \"a.html\",\n \"gestures\": [\n\n  {\"click\": \"#a\", \"button\": \"fourth\"}]}",
       "line 4: there is no mouse button \"fourth\""},
      {"typing into nothing", "{\"page\": \"a.html\",\n \"gestures\": [{\"type\": \"abc\"}]}",
       "line 2: a \"type\" gesture names the element"},
      {"a misspelled key of a select",
       "{\"page\": \"a.html\",\n \"gestures\": [\n  {\"select\": \"Banana\", \"inn\": \"#tea\"}]}",
       "line 3: a \"select\" gesture has no key \"inn\"; it takes \"select\" and \"in\"."},
      {"a misspelled key of a click",
       "{\"page\": \"a.html\",\n \"gestures\": [{\"click\": \"#a\", \"buton\": \"right\"}]}",
       "line 2: a \"click\" gesture has no key \"buton\"; it takes \"click\" and \"button\"."},
      {"two gestures in one",
       "{\"page\": \"a.html\",\n \"gestures\": [{\"click\": \"#a\", \"type\": \"x\"}]}",
       "line 2: a \"click\" gesture has no key \"type\""},
      {"choosing in nothing", "{\"page\": \"a.html\",\n \"gestures\": [{\"select\": \"Banana\"}]}",
       "line 2: a \"select\" gesture names the select it chooses in with \"in\""},
      {"choosing no caption", "{\"page\": \"a.html\",\n \"gestures\": [{\"select\": [], \"in\": \"#t\"}]}",
       "line 2: a \"select\" gesture names the caption of an item"},
      {"choosing a number",
       "{\"page\": \"a.html\",\n \"gestures\": [{\"select\": [\"a\", 2], \"in\": \"#t\"}]}",
       "line 2: a \"select\" gesture names the caption of an item"},
      {"no page", "{\"gestures\": []}", "line 1: the file names its page"},
      {"no gestures", "{\n\n  \"page\": \"a.html\"}", "line 3: the file lists its gestures"},
      {"an array of gestures alone", "[{\"click\": \"#a\"}]", "line 1: a gestures file is an object"},
      // Lines of arrays before the gestures are not counted as gestures'.
      {"lines after another array",
       "{\"page\": \"a.html\", \"notes\": [{}, {}],\n \"gestures\": [\n  {\"click\": \"#a\"},\n  {\"tap\": "
       "\"#b\"}]}",
       "line 4: there is no gesture \"tap\""},
  };
  for (const auto &c : cases) {
    try {
      (void)ReadGestures(c.text, ".");
      ADD_FAILURE() << c.name << ": read";
    } catch (const GestureError &error) {
      EXPECT_EQ(0u, std::string(error.what()).find(c.message)) << c.name << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace qx::host::record
