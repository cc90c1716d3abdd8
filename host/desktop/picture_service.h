// The host's picture service (IqxPictureService): the picture of a capture the window service made.
#pragma once
#include <memory>

#include "host/callrecord/recorded_object.h"
#include "host/desktop/desktop.h"
#include "host_windows_impl.h"
#include "qxcom/object.h"

namespace qx::host::desktop {

class PictureService
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxPictureServiceImpl<PictureService>>,
      public RecordedObject {
 public:
  PictureService(std::shared_ptr<CallRecorder> recorder, std::shared_ptr<Desktop> desktop)
      : RecordedObject(std::move(recorder), "Pictures"), desktop_(std::move(desktop)) {}

  // E_INVALIDARG for a number no capture was kept under.
  HRESULT STDMETHODCALLTYPE GetPicture(LONG capture, IqxPicture **picture) override;

 private:
  std::shared_ptr<Desktop> desktop_;
};

}  // namespace qx::host::desktop
