/*
 * Reads one option from a fake host and checks both the value and the route taken to it. The
 * reader service is asked first and the options service only when that one is missing; with
 * neither, the answer is an empty variant. The host records each call with its slot number, so the
 * tests can compare exact call sequences. Tables and the conversions to integer and string are
 * checked on the same option.
 */
#include <gtest/gtest.h>

#include "entry/services/option_reader.h"
#include "framework/options/host_option_values.h"
#include "host/options/options_service.h"
#include "qxtest/host_fixture.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Variant;
using qx::com::WString;
using qxOpenApps::OptionTableCell;
using qxOpenApps::OptionTableRowCount;
using qxOpenApps::ReadHostOption;

constexpr GUID kOption = {0x11111111, 0x2222, 0x3333, {0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}};
constexpr GUID kOptionsService = {
    0xB2B8BD2F, 0x363E, 0x48DD, {0x9F, 0xB1, 0xFD, 0x64, 0xDE, 0x24, 0x28, 0xB7}};

class OptionReaderTest : public HostFixture {
 protected:
  Variant Read() { return ReadHostOption(Host().Root(), kOption); }
  // Lists the slots called on one service in the order of the calls. The record is not cleared
  // between reads, so later expectations include the earlier ones.
  std::vector<int> SlotsAskedOf(std::string_view service) {
    std::vector<int> slots;
    for (const auto &call : Host().Calls().CallsTo(service)) slots.push_back(call.slot);
    return slots;
  }
};

TEST_F(OptionReaderTest, ReaderServiceFirstThenTheOptionsService) {
  Host().Options().Set(kOption, Variant::Int(150));
  Variant first = Read();
  EXPECT_EQ(first.vt, VT_I4);
  EXPECT_EQ(first.lVal, 150);
  EXPECT_EQ(SlotsAskedOf("OptionReader"), std::vector<int>{23});
  EXPECT_TRUE(SlotsAskedOf("Options").empty());

  Host().RemoveService(qx::host::kOptionReaderService);
  EXPECT_EQ(Read().lVal, 150);
  EXPECT_EQ(SlotsAskedOf("Options"), std::vector<int>{11});
  // Holds two reads, each asking the option for slot 10 and then 23: one reached it through the
  // reader service, the other through the options service.
  EXPECT_EQ(SlotsAskedOf("Option"), (std::vector<int>{10, 23, 10, 23}));

  Host().RemoveService(kOptionsService);
  EXPECT_EQ(Read().vt, VT_EMPTY);
}

TEST_F(OptionReaderTest, AnOptionTheHostLacksReadsEmpty) {
  EXPECT_EQ(Read().vt, VT_EMPTY);
  // Without a root there is no service to ask, and the answer is the same empty variant.
  EXPECT_EQ(ReadHostOption(nullptr, kOption).vt, VT_EMPTY);
}

TEST_F(OptionReaderTest, TableReadsBackByRowAndColumn) {
  // The rows have two, one and no cells, so the widest row sets the width at two columns.
  Host().Options().SetTable(
      kOption, {{Variant::Text(OLESTR("a")), Variant::Bool(true)}, {Variant::Text(OLESTR("b"))}, {}});
  Variant table = Read();
  // Slot 32 is called six times, 3 rows by 2 columns: each cell is asked for, even those that the
  // short rows lack.
  EXPECT_EQ(SlotsAskedOf("Option"), (std::vector<int>{10, 36, 34, 32, 32, 32, 32, 32, 32}));
  ASSERT_EQ(OptionTableRowCount(table), 3);
  EXPECT_EQ(WString(OptionTableCell(table, 0, 0).bstrVal), OLESTR("a"));
  EXPECT_EQ(OptionTableCell(table, 0, 1).boolVal, VARIANT_TRUE);
  EXPECT_EQ(WString(OptionTableCell(table, 1, 0).bstrVal), OLESTR("b"));
  // A short row's missing cell, and anything outside the table, is empty.
  EXPECT_EQ(OptionTableCell(table, 1, 1).vt, VT_EMPTY);
  EXPECT_EQ(OptionTableCell(table, 2, 0).vt, VT_EMPTY);
  EXPECT_EQ(OptionTableCell(table, 3, 0).vt, VT_EMPTY);
  EXPECT_EQ(OptionTableCell(table, 0, 2).vt, VT_EMPTY);
  EXPECT_EQ(OptionTableCell(table, -1, 0).vt, VT_EMPTY);

  // A value that is not a table counts as one without rows, and its cells read empty.
  EXPECT_EQ(OptionTableRowCount(Variant::Int(3)), 0);
  EXPECT_EQ(OptionTableCell(Variant::Int(3), 0, 0).vt, VT_EMPTY);
}

// A true Boolean reads as 1 but as the text -1, the numeric value of VARIANT_TRUE. 2.6 is rounded
// to 3, and text that is no number gives 0 while the string form keeps it.
TEST_F(OptionReaderTest, IntegerAndStringOptionsConvertOrFallBack) {
  struct Case {
    Variant value;
    LONG integer;
    const OLECHAR *text;
  } cases[] = {
      {Variant(), 0, OLESTR("")},
      {Variant::Bool(true), 1, OLESTR("-1")},
      {Variant::Bool(false), 0, OLESTR("0")},
      {Variant::Int(-7), -7, OLESTR("-7")},
      {Variant::Double(2.6), 3, OLESTR("2.6")},
      {Variant::Text(OLESTR("42")), 42, OLESTR("42")},
      {Variant::Text(OLESTR("many")), 0, OLESTR("many")},
  };
  for (const Case &c : cases) {
    // Without this, the empty case would read whatever the fixture or an earlier case had set, not
    // a missing option.
    Host().Options().Remove(kOption);
    if (c.value.vt != VT_EMPTY) Host().Options().Set(kOption, c.value);
    EXPECT_EQ(ReadIntegerOption(kOption), c.integer) << c.integer;
    EXPECT_EQ(ReadStringOption(kOption), c.text);
  }
}

}  // namespace
}  // namespace qxOpenAppHook::testing
