// Options: kinds and values, tables by row and column, through both the
// options service and the option reader.
#include <gmock/gmock.h>

#include "host/options/options_service.h"
#include "host/text/variant_text.h"
#include "host_test.h"

namespace qx::host::testing {
namespace {

using qx::com::Variant;
using qx::com::WString;

constexpr GUID kDelay = {0x2044DC7F, 0x423E, 0x4668, {0x81, 0x14, 0x68, 0xD2, 0x3A, 0xE9, 0x7A, 0xD6}};
constexpr GUID kPatterns = {0xDB42CEAB, 0xBFC4, 0x40DB, {0x9F, 0x48, 0x91, 0x97, 0xD3, 0x5F, 0xB5, 0xE2}};

// The same option can be fetched by two routes, the reader under its own service id and the
// options service. Both helpers drop the HRESULT and answer an empty pointer on failure, so a test
// that needs the code calls GetOption itself.
class OptionsTest : public HostTest {
 protected:
  ComPtr<IqxOption> FromReader(const GUID &id) {
    ComPtr<IqxOption> option;
    Service<IqxOptionReader>(kOptionReaderService)->GetOption(id, option.ReleaseAndGetAddressOf());
    return option;
  }
  ComPtr<IqxOption> FromOptions(const GUID &id) {
    ComPtr<IqxOption> option;
    Service<IqxOptions>()->GetOption(id, option.ReleaseAndGetAddressOf());
    return option;
  }
};

TEST_F(OptionsTest, SingleValuesAnswerTheirKindAndValueFromBothServices) {
  const struct {
    const char *what;
    Variant value;
    LONG kind;
  } cases[] = {{"Boolean", Variant::Bool(true), 1},
               {"integer", Variant::Int(150), 2},
               {"number", Variant::Double(2.5), 3},
               {"text", Variant::Text(OLESTR("Hybrid")), 4}};
  for (const auto &c : cases) {
    // Setting the same id again replaces the value and its kind, so the cases need no cleanup
    // between them.
    host().Options().Set(kDelay, c.value);
    for (const auto &option : {FromReader(kDelay), FromOptions(kDelay)}) {
      ASSERT_TRUE(option) << c.what;
      LONG kind = 0;
      Variant value;
      EXPECT_EQ(S_OK, option->GetKind(&kind));
      EXPECT_EQ(c.kind, kind) << c.what;
      EXPECT_EQ(S_OK, option->GetValue(value.Out()));
      EXPECT_EQ(c.value.vt, value.vt) << c.what;
      EXPECT_EQ(VariantText(c.value), VariantText(value)) << c.what;
      // Only a table option offers IqxOptionTable, so clients can use the query to tell the two
      // apart.
      EXPECT_FALSE(option.Query<IqxOptionTable>()) << c.what << " is no table";
    }
  }
  // An empty variant has none of the kinds above and is refused with an exception instead of being
  // stored.
  EXPECT_THROW(host().Options().Set(kDelay, Variant()), std::invalid_argument);
}

// The rows differ in length on purpose. The column count follows the longest row, so the table has
// 2 columns although the middle row was given a single cell.
TEST_F(OptionsTest, ATableReadsBackByRowAndColumn) {
  OptionTable rows(3);
  rows[0] = {Variant::Text(OLESTR("a0")), Variant::Text(OLESTR("a1"))};
  rows[1] = {Variant::Text(OLESTR("b0"))};
  rows[2] = {Variant::Text(OLESTR("c0")), Variant::Bool(true)};
  host().Options().SetTable(kPatterns, rows);
  auto option = FromReader(kPatterns);
  LONG kind = 0;
  option->GetKind(&kind);
  EXPECT_EQ(6, kind);
  auto table = option.Query<IqxOptionTable>();
  ASSERT_TRUE(table);
  LONG rowCount = 0, columnCount = 0;
  EXPECT_EQ(S_OK, table->GetRowCount(&rowCount));
  EXPECT_EQ(S_OK, table->GetColumnCount(&columnCount));
  EXPECT_EQ(3, rowCount);
  EXPECT_EQ(2, columnCount);

  std::vector<std::vector<WString>> cells(rowCount);
  for (LONG row = 0; row < rowCount; ++row)
    for (LONG column = 0; column < columnCount; ++column) {
      Variant cell;
      // GetCell takes the column first and the row second, the reverse of the loops here; swapped
      // arguments would even work for part of this table.
      EXPECT_EQ(S_OK, table->GetCell(column, row, cell.Out()));
      cells[row].push_back(VariantText(cell));
    }
  // The cell the middle row lacks reads as empty text with S_OK, not as an error, and the Boolean
  // appears as "True".
  EXPECT_THAT(cells, ::testing::ElementsAre(::testing::ElementsAre(OLESTR("a0"), OLESTR("a1")),
                                            ::testing::ElementsAre(OLESTR("b0"), WString()),
                                            ::testing::ElementsAre(OLESTR("c0"), OLESTR("True"))));
  Variant outside;
  // With 2 columns and 3 rows, column 2 and row 3 are each the first index outside.
  EXPECT_EQ(E_INVALIDARG, table->GetCell(2, 0, outside.Out()));
  EXPECT_EQ(E_INVALIDARG, table->GetCell(0, 3, outside.Out()));
  EXPECT_EQ(E_INVALIDARG, table->GetCell(-1, 0, outside.Out()));
}

// GetValue on a table gives an array of variants in which each element is again such an array, one
// per row. This is the form a client sees that does not ask for IqxOptionTable.
TEST_F(OptionsTest, ATableValueIsAnArrayOfRowArrays) {
  host().Options().SetTable(kPatterns,
                            {{Variant::Text(OLESTR("x")), Variant::Int(1)}, {Variant::Text(OLESTR("y"))}});
  Variant value;
  ASSERT_EQ(S_OK, FromOptions(kPatterns)->GetValue(value.Out()));
  ASSERT_EQ(VT_ARRAY | VT_VARIANT, value.vt);
  LONG upper = -1;
  SafeArrayGetUBound(value.parray, 1, &upper);
  // The upper bound is the last index and not a count, so 1 means two rows, and the loop below
  // runs up to and including it.
  EXPECT_EQ(1, upper);
  std::vector<WString> texts;
  for (LONG row = 0; row <= upper; ++row) {
    Variant cells;
    ASSERT_EQ(S_OK, SafeArrayGetElement(value.parray, &row, cells.Out()));
    ASSERT_EQ(VT_ARRAY | VT_VARIANT, cells.vt);
    // Both columns are read in both rows. The row "y" was set with one cell, yet its element 1 can
    // be fetched and is empty, so short rows are padded here as well.
    for (LONG column = 0; column < 2; ++column) {
      Variant cell;
      ASSERT_EQ(S_OK, SafeArrayGetElement(cells.parray, &column, cell.Out()));
      texts.push_back(VariantText(cell));
    }
  }
  EXPECT_THAT(texts, ::testing::ElementsAre(OLESTR("x"), OLESTR("1"), OLESTR("y"), WString()));
}

// An id that was never set and one that was set and then removed look the same to a client: no
// option object. The direct calls also fix the code, E_INVALIDARG, for both services.
TEST_F(OptionsTest, AnOptionTheHostLacksIsMissingFromBothServices) {
  ComPtr<IqxOption> option;
  EXPECT_EQ(
      E_INVALIDARG,
      Service<IqxOptionReader>(kOptionReaderService)->GetOption(kDelay, option.ReleaseAndGetAddressOf()));
  EXPECT_FALSE(option);
  EXPECT_EQ(E_INVALIDARG, Service<IqxOptions>()->GetOption(kDelay, option.ReleaseAndGetAddressOf()));
  EXPECT_FALSE(option);
  host().Options().Set(kDelay, Variant::Int(1));
  host().Options().Remove(kDelay);
  EXPECT_FALSE(FromReader(kDelay));
}

}  // namespace
}  // namespace qx::host::testing
