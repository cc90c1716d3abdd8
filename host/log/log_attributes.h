// The attributes of a log entry; the library sets whether the additional
// text is plain text or HTML.
#pragma once
#include <optional>

#include "host/com/implementation_of.h"
#include "host/com/opaque_dispatch.h"
#include "host/callrecord/recorded_object.h"
#include "host_log_impl.h"
#include "qxcom/object.h"

namespace qx::host {

class LogAttributes : public qx::com::ComObject<qx::com::MultiThreaded, IqxLogAttributesImpl<LogAttributes>,
                                                OpaqueDispatch, ImplementationEntry<LogAttributes>>,
                      public RecordedObject {
 public:
  static constexpr GUID kImplementationId = {
      0xB3E1F45E, 0x45F1, 0x4099, {0xAF, 0x44, 0x86, 0x63, 0xF9, 0x5B, 0x3B, 0x72}};

  explicit LogAttributes(std::shared_ptr<CallRecorder> recorder)
      : RecordedObject(std::move(recorder), "LogAttributes") {}

  std::optional<bool> PlainText() const noexcept { return plainText_; }

  HRESULT STDMETHODCALLTYPE PutPlainText(VARIANT_BOOL plainText) override;

 private:
  std::optional<bool> plainText_;
};

}  // namespace qx::host
