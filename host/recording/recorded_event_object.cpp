/*
 * Serves one event's data from the EventSetup it holds, looking up variants and byte blocks by
 * GUID. Missing data is reported as S_FALSE, which is a success code, so callers must compare with
 * S_OK rather than test with SUCCEEDED.
 */
#include "host/recording/recorded_event_object.h"

#include <algorithm>

#include "qxcom/result.h"

namespace qx::host {

const qx::com::Variant *RecordedEventObject::Property(const GUID &id) const {
  auto found = setup_.properties.find(id);
  return found == setup_.properties.end() ? nullptr : &found->second;
}

HRESULT RecordedEventObject::GetType(GUID *type) {
  QX_RETURN_E_POINTER_IF_NULL(type);
  *type = setup_.type;
  return S_OK;
}

HRESULT RecordedEventObject::GetTarget(GUID *target) {
  QX_RETURN_E_POINTER_IF_NULL(target);
  *target = setup_.target;
  return S_OK;
}

HRESULT RecordedEventObject::GetProperty(GUID id, VARIANT *value) {
  QX_RETURN_E_POINTER_IF_NULL(value);
  // VariantCopy clears its destination first, so the destination must already be a valid variant.
  // This also leaves VT_EMPTY behind when the property is missing.
  VariantInit(value);
  const qx::com::Variant *property = Property(id);
  return property ? VariantCopy(value, property) : S_FALSE;
}

HRESULT RecordedEventObject::SetProperty(GUID id, VARIANT value) {
  // Adds or replaces the value. Items refer to this same object, so they see the change too.
  setup_.properties[id] = qx::com::Variant(value);
  return S_OK;
}

HRESULT RecordedEventObject::GetData(GUID id, ULONG size, BYTE *data) {
  QX_RETURN_E_POINTER_IF_NULL(data);
  auto found = setup_.blocks.find(id);
  // The size must match exactly: asking for 8 bytes of a 16-byte block gives S_FALSE and leaves
  // the buffer untouched.
  if (found == setup_.blocks.end() || found->second.size() != size) return S_FALSE;
  std::copy(found->second.begin(), found->second.end(), data);
  return S_OK;
}

HRESULT RecordedEventObject::IsPairingEnd(VARIANT_BOOL *end) {
  QX_RETURN_E_POINTER_IF_NULL(end);
  *end = setup_.endsPairing ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

}  // namespace qx::host
