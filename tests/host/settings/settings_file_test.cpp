// The settings file: options keyed by GUID text, tables as arrays of rows;
// a faulty file changes nothing.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "host/options/settings_file.h"
#include "host/text/variant_text.h"

namespace qx::host {
namespace {

using qx::com::WString;

// LoadSettings turns JSON text into entries of an OptionStore, and the tests then look the entries
// up by GUID and compare kind and value. The four constants here are the same GUIDs that the JSON
// texts below spell out as keys, so a change to one must be made in both places. Loading is all or
// nothing: the failure tests look for traces of entries that were valid but shared a file with a
// faulty one.
constexpr GUID kDelay = {0x2044DC7F, 0x423E, 0x4668, {0x81, 0x14, 0x68, 0xD2, 0x3A, 0xE9, 0x7A, 0xD6}};
constexpr GUID kMode = {0xABE9C069, 0x5D2D, 0x4FBA, {0xB1, 0xB0, 0xFF, 0x96, 0xC0, 0xF0, 0xB1, 0xF6}};
constexpr GUID kFlag = {0xBC2725AB, 0xC90D, 0x4761, {0xBE, 0xB2, 0xAB, 0xAC, 0xE3, 0x0F, 0xE5, 0x54}};
constexpr GUID kList = {0x33C0A94E, 0x7F58, 0x493C, {0xBC, 0xCC, 0x91, 0x68, 0x53, 0x52, 0xF9, 0xB4}};

TEST(SettingsFile, ValuesAndTablesAreKeyedByOptionGuid) {
  OptionStore store;
  // The second key is written in lower case and must still match kMode, so the case of the hex
  // digits doesn't count. The rows of the table differ in length on purpose.
  LoadSettings(store, R"({
    "{2044DC7F-423E-4668-8114-68D23AE97AD6}": 150,
    "{abe9c069-5d2d-4fba-b1b0-ff96c0f0b1f6}": "Hybrid",
    "{BC2725AB-C90D-4761-BEB2-ABACE30FE554}": true,
    "{33C0A94E-7F58-493C-BCCC-91685352F9B4}": [["a", 1], [""], ["b", 2.5]]
  })");
  const struct {
    GUID id;
    OptionKind kind;
    const OLECHAR *text;
  } values[] = {{kDelay, OptionKind::kInteger, OLESTR("150")},
                {kMode, OptionKind::kText, OLESTR("Hybrid")},
                {kFlag, OptionKind::kBoolean, OLESTR("True")}};
  for (const auto &v : values) {
    auto option = store.Find(v.id);
    ASSERT_TRUE(option);
    EXPECT_EQ(v.kind, option->kind);
    EXPECT_EQ(WString(v.text), VariantText(option->value));
  }
  auto list = store.Find(kList);
  ASSERT_TRUE(list);
  ASSERT_EQ(OptionKind::kTable, list->kind);
  // The cells are turned into text first, so that rows with values of mixed types can be compared
  // by one nested matcher.
  std::vector<std::vector<WString>> cells;
  for (const auto &row : list->table) {
    auto &texts = cells.emplace_back();
    for (const auto &cell : row) texts.push_back(VariantText(cell));
  }
  // The row [""] has to stay a row with one empty cell; it must be neither dropped nor turned into
  // a row without cells.
  EXPECT_THAT(cells, ::testing::ElementsAre(::testing::ElementsAre(OLESTR("a"), OLESTR("1")),
                                            ::testing::ElementsAre(WString()),
                                            ::testing::ElementsAre(OLESTR("b"), OLESTR("2.5"))));
}

TEST(SettingsFile, AFaultyFileThrowsAndChangesNothing) {
  // Several cases put a valid delay of 1 in front of the faulty entry. A loader that stored
  // entries while still reading would leave that 1 behind.
  const struct {
    const char *what;
    const char *json;
  } cases[] = {
      {"not JSON", "{\"{2044DC7F-423E-4668-8114-68D23AE97AD6}\": "},
      {"not an object", "[1, 2]"},
      {"a key that is no GUID", R"({"{2044DC7F-423E-4668-8114-68D23AE97AD6}": 1, "delay": 2})"},
      {"a value of another shape",
       R"({"{2044DC7F-423E-4668-8114-68D23AE97AD6}": 1, "{ABE9C069-5D2D-4FBA-B1B0-FF96C0F0B1F6}": {"a": 1}})"},
      {"a row that is no array",
       R"({"{2044DC7F-423E-4668-8114-68D23AE97AD6}": 1, "{33C0A94E-7F58-493C-BCCC-91685352F9B4}": ["a"]})"},
      {"a null value", R"({"{2044DC7F-423E-4668-8114-68D23AE97AD6}": null})"},
  };
  for (const auto &c : cases) {
    OptionStore store;
    // The value 7 is there before the load, so the test can tell "unchanged" (7) from "partly
    // loaded" (1) and from "cleared".
    store.Set(kDelay, qx::com::Variant::Int(7));
    EXPECT_THROW(LoadSettings(store, c.json), SettingsError) << c.what;
    EXPECT_EQ(WString(OLESTR("7")), VariantText(store.Find(kDelay)->value)) << c.what;
    EXPECT_FALSE(store.Find(kMode) || store.Find(kList)) << c.what;
  }
}

TEST(SettingsFile, WholeNumbersAreKeptAsIntegersOrExactDoubles) {
  // The first two numbers are the limits of a 32-bit integer; 2147483648 is one above and has to
  // become a double. 9007199254740992 is 2 to the power 53, up to which a double holds every whole
  // number exactly.
  const struct {
    const char *number;
    OptionKind kind;
    double value;
  } cases[] = {
      {"2147483647", OptionKind::kInteger, 2147483647.0},
      {"-2147483648", OptionKind::kInteger, -2147483648.0},
      {"2147483648", OptionKind::kNumber, 2147483648.0},
      {"9007199254740992", OptionKind::kNumber, 9007199254740992.0},
      {"-9007199254740992", OptionKind::kNumber, -9007199254740992.0},
  };
  for (const auto &c : cases) {
    OptionStore store;
    // The number goes into the JSON as text, so the loader sees the digits as written and not a
    // value the compiler has already converted.
    LoadSettings(store, std::string(R"({"{2044DC7F-423E-4668-8114-68D23AE97AD6}": )") + c.number + "}");
    const auto option = store.Find(kDelay);
    ASSERT_TRUE(option) << c.number;
    EXPECT_EQ(c.kind, option->kind) << c.number;
    // A VARIANT keeps its value in a union, so the member read must match the kind: lVal for an
    // integer, dblVal for a number.
    EXPECT_EQ(c.value, c.kind == OptionKind::kInteger ? option->value.lVal : option->value.dblVal)
        << c.number;
  }
}

TEST(SettingsFile, ANumberOutOfRangeIsRefusedNamingItsOption) {
  // 9007199254740993 is 2 to the power 53 plus 1 and would silently become ...992 as a double.
  // -9223372036854775808 is refused although a double can hold it, so being exact is not enough to
  // be accepted. 1e400 lies above the largest double, about 1.8e308. In the last case the valid
  // table comes first, and the message must still name the option that holds the bad number.
  const struct {
    const char *what;
    const char *json;
  } cases[] = {
      {"beyond 64 bits", R"({"{2044DC7F-423E-4668-8114-68D23AE97AD6}": 18446744073709551615})"},
      {"a whole number a double cannot hold",
       R"({"{2044DC7F-423E-4668-8114-68D23AE97AD6}": 9007199254740993})"},
      {"below them", R"({"{2044DC7F-423E-4668-8114-68D23AE97AD6}": -9223372036854775808})"},
      {"too large for a double", R"({"{2044DC7F-423E-4668-8114-68D23AE97AD6}": 1e400})"},
      {"too large and negative", R"({"{2044DC7F-423E-4668-8114-68D23AE97AD6}": -1e400})"},
      {"in a table",
       R"({"{33C0A94E-7F58-493C-BCCC-91685352F9B4}": [["a"]], "{2044DC7F-423E-4668-8114-68D23AE97AD6}": [["b", 1e400]]})"},
  };
  for (const auto &c : cases) {
    OptionStore store;
    // Caught by hand because the message is compared as well; a load that returns normally is
    // reported by the line after it.
    try {
      LoadSettings(store, c.json);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const SettingsError &refused) {
      EXPECT_STREQ("option {2044DC7F-423E-4668-8114-68D23AE97AD6}: a number out of range", refused.what())
          << c.what;
    }
    // kList matters for the table case, where its entry is valid and precedes the faulty one.
    EXPECT_FALSE(store.Find(kDelay) || store.Find(kList)) << c.what;
  }
}

TEST(SettingsFile, IsReadFromAFile) {
  // The process id in the name keeps test processes that run at the same time from sharing the
  // file.
  const auto path =
      std::filesystem::temp_directory_path() / ("qxhost-settings-" + std::to_string(getpid()) + ".json");
  // The stream is a temporary, so it is closed and its content written out at the end of this
  // statement, before the file is read.
  std::ofstream(path) << R"({"{2044DC7F-423E-4668-8114-68D23AE97AD6}": 250})";
  OptionStore store;
  LoadSettingsFile(store, path);
  // Removing the file before the checks leaves nothing behind when one fails, and gives the second
  // load a path that no longer exists.
  std::filesystem::remove(path);
  EXPECT_EQ(WString(OLESTR("250")), VariantText(store.Find(kDelay)->value));
  // A file that can't be read is reported with the same exception type as faulty content.
  EXPECT_THROW(LoadSettingsFile(store, path), SettingsError);
}

}  // namespace
}  // namespace qx::host
