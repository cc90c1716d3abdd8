// The host's input service (IqxInputService): click agents for a node and a rectangle provider, and
// the keyboard. What they send goes to one delivery, by default a RecordedInput.
#pragma once
#include <memory>
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host/input/input_delivery.h"
#include "host_input_impl.h"
#include "qxcom/object.h"

namespace qx::host {

class Host;

class InputService : public qx::com::ComObject<qx::com::MultiThreaded, IqxInputServiceImpl<InputService>>,
                     public RecordedObject {
 public:
  explicit InputService(std::shared_ptr<CallRecorder> recorder);

  // The input from now on goes there (the simulated desktop).
  void SetDelivery(std::shared_ptr<InputDelivery> delivery) { delivery_ = std::move(delivery); }
  // What went to the default delivery.
  RecordedInput &Recorded() noexcept { return *recorded_; }
  // The node keys agents were made for, in order.
  const std::vector<GUID> &AgentKeys() const noexcept { return agentKeys_; }
  // Agents are refused, with this result, until called with S_OK.
  void FailAgentCreation(HRESULT result) noexcept { agentFailure_ = result; }

  HRESULT STDMETHODCALLTYPE CreateClickAgent(GUID key, IqxWin32CtrlStdActionsWindow *provider,
                                             IqxClickAgent **agent) override;
  HRESULT STDMETHODCALLTYPE GetKeyboard(IqxKeyboard **keyboard) override;

 private:
  std::shared_ptr<RecordedInput> recorded_;
  std::shared_ptr<InputDelivery> delivery_;
  std::vector<GUID> agentKeys_;
  HRESULT agentFailure_ = S_OK;
};

// Publishes an input service on the host's root object; the host keeps it.
InputService &InstallInputService(Host &host);

}  // namespace qx::host
