/*
 * Keeps the test log in memory. The four entry methods differ only in the kind and the slot number
 * they pass on; all go through Write, which records the call and then stores the arguments as
 * owned values. CreateAttributes makes the objects that a caller can pass back as an entry's
 * attributes.
 */
#include "host/log/log_object.h"

#include "host/com/owned_value.h"
#include "host/log/log_attributes.h"
#include "qxcom/result.h"

namespace qx::host {
namespace {

// Gives a flag only when the variant holds an interface pointer that ImplementationOf resolves to
// the host's own LogAttributes and PutPlainText was called on it; otherwise none.
std::optional<bool> PlainTextFlag(const VARIANT &attributes) {
  const qx::com::Variant value = OwnedValue(attributes);
  IUnknown *object = value.vt == VT_UNKNOWN    ? value.punkVal
                     : value.vt == VT_DISPATCH ? value.pdispVal
                                               : nullptr;
  auto host = ImplementationOf<LogAttributes>(object);
  return host ? host->PlainText() : std::nullopt;
}

}  // namespace

HRESULT LogObject::Write(LogEntryKind kind, int slot, const VARIANT &text, const VARIANT &additionalText,
                         LONG priority, const VARIANT &attributes, const VARIANT &picture, LONG folder) {
  Record(slot, text, additionalText, priority, attributes, picture, folder);
  // The flag is read now, so a later PutPlainText on the same attributes object leaves this
  // entry's format as it was.
  entries_.push_back({kind, OwnedValue(text), OwnedValue(additionalText), priority, OwnedValue(attributes),
                      OwnedValue(picture), folder, PlainTextFlag(attributes)});
  return S_OK;
}

HRESULT LogObject::Message(VARIANT text, VARIANT additionalText, LONG priority, VARIANT attributes,
                           VARIANT picture, LONG folder) {
  return Write(LogEntryKind::kMessage, 7, text, additionalText, priority, attributes, picture, folder);
}

HRESULT LogObject::Warning(VARIANT text, VARIANT additionalText, LONG priority, VARIANT attributes,
                           VARIANT picture, LONG folder) {
  return Write(LogEntryKind::kWarning, 9, text, additionalText, priority, attributes, picture, folder);
}

HRESULT LogObject::Error(VARIANT text, VARIANT additionalText, LONG priority, VARIANT attributes,
                         VARIANT picture, LONG folder) {
  return Write(LogEntryKind::kError, 11, text, additionalText, priority, attributes, picture, folder);
}

HRESULT LogObject::Action(VARIANT text, VARIANT additionalText, LONG priority, VARIANT attributes,
                          VARIANT picture, LONG folder) {
  return Write(LogEntryKind::kAction, 13, text, additionalText, priority, attributes, picture, folder);
}

HRESULT LogObject::CreateAttributes(IqxLogAttributes **attributes) {
  Record(30);
  QX_RETURN_E_POINTER_IF_NULL(attributes);
  *attributes = qx::com::MakeObject<LogAttributes>(Recorder()).Detach();
  // Detach has passed the reference to the caller, who must release it; null here means that no
  // object could be made.
  return *attributes ? S_OK : E_OUTOFMEMORY;
}

}  // namespace qx::host
