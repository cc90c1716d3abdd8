// The progress service: hands out the host's progress indicator.
#pragma once
#include "host/messages/progress_indicator.h"

namespace qx::host {

// Shares one indicator with every caller. It is set at construction and must not be null, because
// GetIndicator adds a reference through it before returning.
class ProgressService : public qx::com::ComObject<qx::com::MultiThreaded, IqxProgressImpl<ProgressService>>,
                        public RecordedObject {
 public:
  ProgressService(std::shared_ptr<CallRecorder> recorder, qx::com::ComPtr<ProgressIndicator> indicator)
      : RecordedObject(std::move(recorder), "Progress"), indicator_(std::move(indicator)) {}

  HRESULT STDMETHODCALLTYPE GetIndicator(IUnknown **indicator) override;

 private:
  qx::com::ComPtr<ProgressIndicator> indicator_;
};

}  // namespace qx::host
