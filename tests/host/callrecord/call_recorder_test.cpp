// The record of calls keeps every call in order until it is told to keep
// nothing, as the host that plays tests tells it.
#include <gtest/gtest.h>

#include "host/callrecord/recorded_object.h"

namespace qx::host {
namespace {

class Service : public RecordedObject {
 public:
  explicit Service(std::shared_ptr<CallRecorder> recorder) : RecordedObject(std::move(recorder), "Service") {}
  void Call(int slot, LONG argument) { Record(slot, argument); }
};

TEST(CallRecorder, KeepsEveryCallInOrderUntilToldToKeepNothing) {
  auto recorder = std::make_shared<CallRecorder>();
  Service service(recorder);
  service.Call(3, 7);
  service.Call(4, 8);
  ASSERT_EQ(2u, recorder->Calls().size());
  EXPECT_EQ("Service.4(8)", ToString(recorder->Calls()[1]));

  recorder->KeepNothing();
  service.Call(5, 9);
  recorder->Record({"Other", "", 1, ""});
  EXPECT_EQ(2u, recorder->Calls().size());
}

}  // namespace
}  // namespace qx::host
