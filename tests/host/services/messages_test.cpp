// The message display and the progress indications.
#include <gmock/gmock.h>

#include "host_test.h"
#include "qxcom/bstr.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::WString;

using MessagesTest = HostTest;

// The null last argument is kept as an empty string, so a reader of the shown messages has no null
// to handle.
TEST_F(MessagesTest, ShownMessagesKeepTheirArguments) {
  auto messages = Service<IqxMessages>();
  EXPECT_EQ(S_OK, messages->ShowMessage(Bstr(OLESTR("The control is disabled.")).Get(), 0, nullptr));
  EXPECT_THAT(host().Messages().Shown(),
              ::testing::ElementsAre(ShownMessage{OLESTR("The control is disabled."), 0, WString()}));
}

// Two indications are open at once, so their ids have to differ and ending the first must leave
// the second alone.
TEST_F(MessagesTest, IndicationsStartUpdateAndEndByTheirIds) {
  ComPtr<IUnknown> object;
  ASSERT_EQ(S_OK, Service<IqxProgress>()->GetIndicator(object.ReleaseAndGetAddressOf()));
  auto indicator = object.Query<IqxProgressIndicator>();
  ASSERT_TRUE(indicator);

  LONG first = 0, second = 0;
  ASSERT_EQ(S_OK, indicator->Start(Bstr(OLESTR("Waiting until the delay between events expires.")).Get(), 0,
                                   500, &first));
  ASSERT_EQ(S_OK, indicator->Start(Bstr(OLESTR("Waiting for the list.")).Get(), 0, 100, &second));
  EXPECT_NE(first, second);
  EXPECT_EQ(S_OK, indicator->Update(first, 50));
  EXPECT_EQ(S_OK, indicator->Update(first, 100));
  EXPECT_EQ(S_OK, indicator->End(first));
  // Counts only those not yet ended; the second one is still running.
  EXPECT_EQ(1u, host().Progress().OpenCount());

  // An ended or unknown indication takes nothing more.
  EXPECT_EQ(E_INVALIDARG, indicator->Update(first, 150));
  EXPECT_EQ(E_INVALIDARG, indicator->End(first));
  EXPECT_EQ(E_INVALIDARG, indicator->End(99));

  // Ended indications stay in the list in the order they were started, so index 0 is still the
  // first one.
  const Indication &waited = host().Progress().Indications().at(0);
  EXPECT_EQ(WString(OLESTR("Waiting until the delay between events expires.")), waited.message);
  EXPECT_EQ(0, waited.minimum);
  EXPECT_EQ(500, waited.maximum);
  // The update to 150 came after the end and was refused, so it left no position behind, although
  // 150 lies within 0 to 500.
  EXPECT_THAT(waited.positions, ::testing::ElementsAre(50, 100));
  EXPECT_TRUE(waited.ended);
  EXPECT_FALSE(host().Progress().Indications().at(1).ended);
}

}  // namespace
}  // namespace qx::host::testing
