// The recorder service: recorder components register with it, and a
// recording run passes a list of events through every registered analyzer,
// then has every registered generator make statements of the items.
#pragma once
#include <mutex>
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host/host.h"
#include "host/recording/recorded_items.h"
#include "host/recording/statements.h"
#include "host_recorder_impl.h"
#include "qxcom/object.h"
#include "qxidentifiers.h"

namespace qx::host {

using qx::contract::recorder::kRecorderService;

struct RecordingResult {
  // The events as the components saw them, in the order given.
  std::vector<qx::com::ComPtr<RecordedEventObject>> events;
  std::vector<RecordedItem> items;
  std::vector<GeneratedStatement> statements;
};

class RecorderService
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxRecorderRegistrationImpl<RecorderService>>,
      public RecordedObject {
 public:
  explicit RecorderService(std::shared_ptr<CallRecorder> recorder);

  size_t ComponentCount() const;

  // E_INVALIDARG for no component; S_FALSE for one registered already.
  HRESULT STDMETHODCALLTYPE RegisterComponent(IUnknown *component) override;
  HRESULT STDMETHODCALLTYPE UnregisterComponent(IUnknown *component) override;

  // One recording: each analyzer sees all events, in order, and adds to the
  // one list of items; each generator then sees all items. The targets name
  // the objects the items are recorded on.
  RecordingResult Run(const std::vector<EventSetup> &events, const TargetObjects &targets);

 private:
  std::vector<qx::com::ComPtr<IUnknown>> Components() const;

  mutable std::mutex lock_;
  std::vector<qx::com::ComPtr<IUnknown>> components_;  // by identity
};

// A new service, published on the host's root, which keeps it. Throws
// std::bad_alloc.
RecorderService &InstallRecorder(Host &host);

// A target object for TargetObjects: a dispatch object with no members.
qx::com::ComPtr<IUnknown> MakeTargetObject();

}  // namespace qx::host
