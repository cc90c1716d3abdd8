/*
 * Hands out click agents and keyboards that send their input to one shared delivery, which at
 * first is a RecordedInput that keeps it. InstallInputService makes the service and adds it to a
 * host's root object.
 */
#include "host/input/input_service.h"

#include <new>

#include "host/host.h"
#include "host/input/click_agent.h"
#include "host/input/keyboard.h"
#include "qxcom/result.h"

namespace qx::host {

InputService::InputService(std::shared_ptr<CallRecorder> recorder)
    : RecordedObject(std::move(recorder), "Input"),
      recorded_(std::make_shared<RecordedInput>()),
      delivery_(recorded_) {}

HRESULT InputService::CreateClickAgent(GUID key, IqxWin32CtrlStdActionsWindow *provider,
                                       IqxClickAgent **agent) {
  Record(11, key, provider);
  QX_RETURN_E_POINTER_IF_NULL(agent);
  *agent = nullptr;
  // A failure code set in agentFailure_ is returned in place of an agent. The output is already
  // null by then, and the key is not kept, so agentKeys_ lists only agents that were made.
  if (FAILED(agentFailure_)) return agentFailure_;
  auto made = qx::com::MakeObject<HostClickAgent>(Recorder(), delivery_, provider);
  if (!made) return E_OUTOFMEMORY;
  agentKeys_.push_back(key);
  *agent = made.Detach();
  return S_OK;
}

HRESULT InputService::GetKeyboard(IqxKeyboard **keyboard) {
  Record(14);
  QX_RETURN_E_POINTER_IF_NULL(keyboard);
  // Each call makes a new keyboard. Detach gives null when that failed, so the output itself
  // decides the result.
  auto made = qx::com::MakeObject<HostKeyboard>(Recorder(), delivery_);
  *keyboard = made.Detach();
  return *keyboard ? S_OK : E_OUTOFMEMORY;
}

// The returned reference relies on the host's root to keep the service alive, as the local pointer
// is released on return.
InputService &InstallInputService(Host &host) {
  auto service = qx::com::MakeObject<InputService>(host.Recorder());
  if (!service) throw std::bad_alloc();
  host.AddService(__uuidof(IqxInputService), service.Query<IUnknown>());
  return *service.Get();
}

}  // namespace qx::host
