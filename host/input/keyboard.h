// The input service's keyboard: key text in the host's key syntax, handed to
// the delivery as strokes.
#pragma once
#include <memory>

#include "host/callrecord/recorded_object.h"
#include "host/input/input_delivery.h"
#include "host_input_impl.h"
#include "qxcom/object.h"

namespace qx::host {

class HostKeyboard : public qx::com::ComObject<qx::com::MultiThreaded, IqxKeyboardImpl<HostKeyboard>>,
                     public RecordedObject {
 public:
  HostKeyboard(std::shared_ptr<CallRecorder> recorder, std::shared_ptr<InputDelivery> delivery)
      : RecordedObject(std::move(recorder), "Keyboard"), delivery_(std::move(delivery)) {}

  HRESULT STDMETHODCALLTYPE SendKeys(BSTR keys) override;

 private:
  std::shared_ptr<InputDelivery> delivery_;
};

}  // namespace qx::host
