// The recorder: components register once; a run gives every analyzer all
// events, builds items of the events added before each, and gives every
// generator all items, filling in the descriptions of what they accept.
#include <gmock/gmock.h>

#include "host/recording/recorder_service.h"
#include "host/text/guid_text.h"
#include "host_test.h"
#include "qxcom/bstr.h"

namespace qx::host::testing {
namespace {

using qx::com::Bstr;
using qx::com::Variant;

// value() throws on text that is no GUID, and during static initialisation that ends the program
// before any test runs.
const GUID kClick = ParseGuid("{C1000000-0000-0000-0000-000000000001}").value();
const GUID kItem = ParseGuid("{C1000000-0000-0000-0000-000000000002}").value();
const GUID kButton = ParseGuid("{C1000000-0000-0000-0000-000000000003}").value();
const GUID kCaption = ParseGuid("{C1000000-0000-0000-0000-000000000004}").value();

// A component that makes one item of every two events, and one statement of
// every item, naming the caption of the item's events.
class PairingComponent
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxScriptEventAnalyzer, IqxScriptGenerator> {
 public:
  HRESULT STDMETHODCALLTYPE Reserved3() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE AnalyzeEvents(IqxEventCursor *events) override {
    VARIANT_BOOL moved = VARIANT_FALSE;
    // MoveNext comes before the first GetCurrent, so the cursor starts ahead of the first event. n
    // counts from 1 to make the second event of each pair the even one.
    for (int n = 1; SUCCEEDED(events->MoveNext(&moved)) && moved; ++n) {
      ComPtr<IqxRecordedEvent> event;
      events->GetCurrent(event.ReleaseAndGetAddressOf());
      events->AddEvent(event.Get());
      GUID target{};
      event->GetTarget(&target);
      // The even event has been added by now, so it belongs to the item, which takes that event's
      // target. Of three events, the first two make an item at n = 2; the third is added too, but
      // no AddItem follows it.
      if (n % 2 == 0) events->AddItem(kItem, target);
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GenerateStatements(IqxStatementFactory *factory,
                                               IqxRecordedItems *items) override {
    VARIANT_BOOL moved = VARIANT_FALSE;
    while (SUCCEEDED(items->MoveNext(&moved)) && moved) {
      ComPtr<IqxStatement> statement;
      factory->CreateStatement(statement.ReleaseAndGetAddressOf());
      Variant caption;
      // The caption is asked of the item, not of one event: in the run below only the second event
      // of the pair carries it.
      items->GetItemProperty(kCaption, caption.Out());
      ComPtr<IUnknown> object;
      items->GetItemObject(object.ReleaseAndGetAddressOf());
      statement->SetMethodName(Bstr(OLESTR("Press")).Get());
      // %n stands for the name of the statement's object and %p1 for its first parameter. Both are
      // set only after this line, so the recorder has to fill in the text later.
      statement->SetDescription(Bstr(OLESTR("Presses '%n' with %p1.")).Get());
      statement->AddParameter(caption);
      statement->SetObject(object.Get());
      factory->AcceptStatement(statement.Get());
    }
    return S_OK;
  }
};

using RecorderTest = HostTest;

TEST_F(RecorderTest, ComponentsRegisterOnceByIdentity) {
  RecorderService &recorder = InstallRecorder(host());
  auto component = qx::com::MakeObject<PairingComponent>();
  auto registration = Service<IqxRecorderRegistration>(kRecorderService);
  ASSERT_TRUE(registration);
  // The two casts give different interface pointers to one object. The S_FALSE for the second
  // shows that the object's identity decides, not the address passed, and the removal below works
  // through either pointer as well.
  EXPECT_EQ(S_OK, registration->RegisterComponent(static_cast<IqxScriptGenerator *>(component.Get())));
  EXPECT_EQ(S_FALSE, registration->RegisterComponent(static_cast<IqxScriptEventAnalyzer *>(component.Get())));
  EXPECT_EQ(1u, recorder.ComponentCount());
  EXPECT_EQ(E_INVALIDARG, registration->RegisterComponent(nullptr));
  EXPECT_EQ(S_OK, registration->UnregisterComponent(static_cast<IqxScriptEventAnalyzer *>(component.Get())));
  EXPECT_EQ(S_FALSE,
            registration->UnregisterComponent(static_cast<IqxScriptEventAnalyzer *>(component.Get())));
  // Zero also shows that the refused null was never counted.
  EXPECT_EQ(0u, recorder.ComponentCount());
}

TEST_F(RecorderTest, ARunBuildsItemsOfTheAddedEventsAndFillsInTheStatements) {
  RecorderService &recorder = InstallRecorder(host());
  auto component = qx::com::MakeObject<PairingComponent>();
  ASSERT_EQ(S_OK, recorder.RegisterComponent(static_cast<IqxScriptEventAnalyzer *>(component.Get())));
  EventSetup first{kClick, kButton, {}, {}, false};
  // Copied before the caption is set, so first stays without one and the caption in the statement
  // can come only from second.
  EventSetup second = first;
  second.properties[kCaption] = Variant::Text(OLESTR("OK"));
  // Ties the target's GUID to a name and an object; the name is what the statement reports as its
  // object.
  TargetObjects targets{{kButton, {"OkButton", MakeTargetObject()}}};

  // The run has three events but yields one item, of first and second, as the last event has no
  // partner. That item gives one statement, with the caption "OK" as its parameter.
  const RecordingResult result = recorder.Run({first, second, first}, targets);
  ASSERT_EQ(1u, result.items.size());
  EXPECT_EQ(2u, result.items[0].events.size());
  ASSERT_EQ(1u, result.statements.size());
  EXPECT_EQ("OkButton", result.statements[0].object);
  EXPECT_EQ("Press", result.statements[0].method);
  EXPECT_EQ("Presses 'OkButton' with OK.", result.statements[0].description);
  EXPECT_EQ(S_OK, recorder.UnregisterComponent(static_cast<IqxScriptEventAnalyzer *>(component.Get())));
}

}  // namespace
}  // namespace qx::host::testing
