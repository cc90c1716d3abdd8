// The statements the host's own recorder component writes of the gestures
// on each control kind, with their descriptions filled in, next to the
// library's: a table of gestures and the lines each leaves in the test. The
// item a statement chooses is named by the library's rule for recorded
// identifiers.
#include <gtest/gtest.h>

#include <vector>

#include "host/record/gesture_recording.h"
#include "host/record/test_writer.h"
#include "recording_world.h"

namespace qx::host::record {
namespace {

struct Written {
  const char *gesture;  // one line of the gestures file
  const char *lines;    // what the test holds for it
};

// Records the gestures over the page and answers the test written, which
// must be the page's opening followed by each gesture's lines in turn.
void ExpectWritten(const char *folder, const char *page, const std::vector<Written> &table) {
  std::string file = std::string("{\n  \"page\": \"") + page + "\",\n  \"gestures\": [\n";
  std::string expected =
      std::string("// Recorded by qxhost record from g.json in chrome.\nvar page = host.browser().open(\"") +
      page + "\");\n";
  for (size_t i = 0; i < table.size(); ++i) {
    file += std::string("    ") + table[i].gesture + (i + 1 < table.size() ? ",\n" : "\n");
    std::string lines = table[i].lines;
    const std::string line = "(line " + std::to_string(4 + i) + ")";
    if (const size_t at = lines.find("(line)"); at != std::string::npos) lines.replace(at, 6, line);
    expected += "\n" + lines;
  }
  file += "  ]\n}\n";
  RecordingWorld world;
  const Recording recording = RecordGestures(
      world.World(), world.Recorder(), *browsers::BrowserNamed("chrome"), ReadGestures(file, folder), kPause);
  EXPECT_EQ(expected, WriteTest(recording, {"g.json", "chrome", page}));
}

using HostStatements = VirtualClock;

TEST_F(HostStatements, EveryControlKindOfTheShopGivesItsStatement) {
  ExpectWritten(
      QX_EXAMPLES, "shop.html",
      {{R"({"type": "5", "into": "#quantity"})",
        "// Enters '15' into the 'quantity' text box.\npage.find(\"#quantity\").SetText(\"15\");\n"},
       {R"({"click": "#pickup"})",
        "// Clicks the 'pickup' radio button.\npage.find(\"#pickup\").ClickButton();\n"},
       {R"({"click": "#add"})", "// Clicks the 'add' button.\npage.find(\"#add\").ClickButton();\n"},
       {R"({"select": "Cherry", "in": "#tea"})",
        "// Selects the 'Cherry' item of the 'tea' combo "
        "box.\npage.find(\"#tea\").SelectItem(\"Cherry\");\n"},
       {R"({"select": "Milk", "in": "#extras"})",
        "// Selects the 'Milk' items of the 'extras' list "
        "box.\npage.find(\"#extras\").MultiSelect(\"Milk\");\n"},
       {R"({"click": "#gift"})",
        "// Sets the state of the 'gift' checkbox to true.\npage.find(\"#gift\").ClickChecked(true);\n"},
       {R"({"click": "#terms"})", "// Clicks the 'terms' link.\npage.control(\"#terms\").Click();\n"}});
}

TEST_F(HostStatements, AnItemIsNamedAsPlaybackFindsIt) {
  ExpectWritten(
      QX_RECORD_FIXTURES, "selects.html",
      {// Captions that only differ in case, a bracket index and wildcards that
       // an earlier item matches are indexes.
       {R"({"select": "teapot", "in": "#pots"})",
        "// Selects the '2' item of the 'pots' combo box.\npage.find(\"#pots\").SelectItem(2);\n"},
       {R"({"select": "Teapot", "in": "#pots"})",
        "// Selects the '0' item of the 'pots' combo box.\npage.find(\"#pots\").SelectItem(0);\n"},
       {R"({"select": "[1]", "in": "#marks"})",
        "// Selects the '0' item of the 'marks' combo box.\npage.find(\"#marks\").SelectItem(0);\n"},
       {R"({"select": "Tea*", "in": "#marks"})",
        "// Selects the '2' item of the 'marks' combo box.\npage.find(\"#marks\").SelectItem(2);\n"},
       {R"({"select": "Tea", "in": "#marks"})",
        "// Selects the 'Tea' item of the 'marks' combo box.\npage.find(\"#marks\").SelectItem(\"Tea\");\n"},
       // A list box of one selection selects the item; one of several makes
       // its whole selection, a caption holding the separator by its index.
       {R"({"select": "Rose", "in": "#flavours"})",
        "// Selects the 'Rose' item of the 'flavours' list "
        "box.\npage.find(\"#flavours\").SelectItem(\"Rose\", "
        "true);\n"},
       {R"({"select": ["Green; Jasmine", "Oolong", "Black"], "in": "#blends"})",
        "// Selects the '[0];Black;Oolong' items of the 'blends' list box.\n"
        "page.find(\"#blends\").MultiSelect(\"[0];Black;Oolong\");\n"},
       {R"({"select": ["White"], "in": "#blends"})",
        "// Selects the 'White' items of the 'blends' list "
        "box.\npage.find(\"#blends\").MultiSelect(\"White\");\n"},
       // Opening a list chooses nothing.
       {R"({"click": "#pots"})", "// click #pots (line): no statement was recorded.\n"}});
}

}  // namespace
}  // namespace qx::host::record
