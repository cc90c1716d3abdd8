// One recorded event: its type, its target, its properties (variant values)
// and data blocks (bytes of a fixed size), by identifier, and whether it
// ends a pairing.
#pragma once
#include <map>
#include <vector>

#include "host/text/guid_text.h"
#include "host_recorder_impl.h"
#include "qxcom/object.h"
#include "qxcom/variant.h"

namespace qx::host {

struct EventSetup {
  GUID type{};
  GUID target{};
  std::map<GUID, qx::com::Variant, GuidLess> properties;
  std::map<GUID, std::vector<BYTE>, GuidLess> blocks;
  bool endsPairing = false;
};

class RecordedEventObject
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxRecordedEventImpl<RecordedEventObject>> {
 public:
  explicit RecordedEventObject(EventSetup setup) : setup_(std::move(setup)) {}

  const EventSetup &Setup() const noexcept { return setup_; }
  // None when the event lacks it.
  const qx::com::Variant *Property(const GUID &id) const;

  HRESULT STDMETHODCALLTYPE GetType(GUID *type) override;
  HRESULT STDMETHODCALLTYPE GetTarget(GUID *target) override;
  HRESULT STDMETHODCALLTYPE GetProperty(GUID id, VARIANT *value) override;
  HRESULT STDMETHODCALLTYPE SetProperty(GUID id, VARIANT value) override;
  HRESULT STDMETHODCALLTYPE GetData(GUID id, ULONG size, BYTE *data) override;
  HRESULT STDMETHODCALLTYPE IsPairingEnd(VARIANT_BOOL *end) override;

 private:
  EventSetup setup_;
};

}  // namespace qx::host
