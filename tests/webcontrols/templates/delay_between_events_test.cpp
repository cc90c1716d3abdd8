// The host's delay between events closes a combo box's selection and a list
// box's click: long enough, it shows as a waiting indication once the action
// is done. A selection of all items of an empty list does nothing, and so
// waits for nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "qxidentifiers.h"
#include "templates_fixture.h"

namespace qxOpenAppHook::testing {
namespace {

using qx::com::Variant;

constexpr LONG kDelay = 500;
const qx::com::WString kDelayMessage = OLESTR("Waiting until the delay between events expires.");

class DelayBetweenEventsTest : public TemplatesTest {
 protected:
  void SetUp() override {
    TemplatesTest::SetUp();
    Host().Options().Set(qx::contract::kDelayBetweenEventsOption, Variant::Int(kDelay));
  }
  size_t DelayIndications() {
    const auto &shown = Host().Progress().Indications();
    return static_cast<size_t>(std::count_if(shown.begin(), shown.end(), [](const qx::host::Indication &i) {
      return i.message == kDelayMessage && i.ended;
    }));
  }
  static ScriptedList Fruit() {
    ScriptedList list = ScriptedList::WithItems({OLESTR("apple"), OLESTR("banana")});
    list.multiple = true;
    return list;
  }
};

TEST_F(DelayBetweenEventsTest, AComboBoxSelectionAndAListBoxClickEndWithTheDelay) {
  const DWORD start = GetTickCount();
  EXPECT_EQ(MakeBox<TestComboBox>(Fruit())->SelectItem(Variant::Int(1)), S_OK);
  EXPECT_EQ(DelayIndications(), 1u) << "combo box";
  EXPECT_GE(GetTickCount() - start, static_cast<DWORD>(kDelay));

  EXPECT_EQ(MakeBox<TestListBox>(Fruit())->ClickItem(Variant::Int(1), 0), S_OK);
  EXPECT_EQ(DelayIndications(), 2u) << "list box";
}

TEST_F(DelayBetweenEventsTest, SelectingAllItemsOfAnEmptyListWaitsForNothing) {
  for (VARIANT_BOOL select : {VARIANT_TRUE, VARIANT_FALSE}) {
    const DWORD start = GetTickCount();
    EXPECT_EQ(MakeBox<TestListBox>(ScriptedList())->SelectItem(Variant::Int(-1), select), S_OK);
    EXPECT_EQ(GetTickCount(), start);
  }
  EXPECT_EQ(DelayIndications(), 0u);
}

}  // namespace
}  // namespace qxOpenAppHook::testing
