/*
 * Reads host events through small functions that turn a failed call into a plain answer: a null
 * GUID, an empty optional, false or -1. Property reads go through PropertyOf; Carries asks for
 * presence alone, while the kind, flag and text reads also convert the value and treat a failed
 * conversion like a missing property. Callers must pass an event that is not null.
 */
#include "recording/recorded_event.h"

#include <oleauto.h>

#include <array>
#include <cstring>

#include "recording/recording_identifiers.h"

namespace qxOpenApps::recording {

using qx::com::Variant;

namespace {

// The host's text properties are read into 1056 characters, the terminator
// included.
constexpr size_t kTextBufferLength = 1056;

template <size_t N>
std::optional<std::array<BYTE, N>> BlockOf(IqxRecordedEvent *event, REFGUID id) {
  std::array<BYTE, N> block{};
  if (event->GetData(id, static_cast<ULONG>(N), block.data()) != S_OK) return std::nullopt;
  return block;
}

// Copied rather than cast, because a byte block need not be aligned for a LONG.
LONG FirstValue(const BYTE *block) {
  LONG value = 0;
  std::memcpy(&value, block, sizeof value);
  return value;
}

// Windows numbers the down, up and double-click messages of a button consecutively. For example,
// 0x205 falls in the second range and gives 1, while 0x20A gives -1.
LONG ButtonOfMessage(DWORD message) {
  if (message >= 0x201 && message <= 0x203) return 0;
  if (message >= 0x204 && message <= 0x206) return 1;
  if (message >= 0x207 && message <= 0x209) return 2;
  return -1;
}

}  // namespace

GUID TypeOf(IqxRecordedEvent *event) {
  GUID type = GUID_NULL;
  if (FAILED(event->GetType(&type))) type = GUID_NULL;
  return type;
}

GUID TargetOf(IqxRecordedEvent *event) {
  GUID target = GUID_NULL;
  if (FAILED(event->GetTarget(&target))) target = GUID_NULL;
  return target;
}

std::optional<Variant> PropertyOf(IqxRecordedEvent *event, REFGUID id) {
  Variant value;
  // An empty variant counts as missing even when the call succeeds.
  if (event->GetProperty(id, value.Out()) != S_OK || value.vt == VT_EMPTY) return std::nullopt;
  return value;
}

bool Carries(IqxRecordedEvent *event, REFGUID id) { return PropertyOf(event, id).has_value(); }

std::optional<LONG> ControlKindOf(IqxRecordedEvent *event) {
  std::optional<Variant> value = PropertyOf(event, kControlKind);
  Variant kind;
  // The conversion lets the host store the kind in another type: the text "6" is read as 6.
  if (!value || FAILED(VariantChangeType(kind.Out(), &*value, 0, VT_I4))) return std::nullopt;
  return kind.lVal;
}

bool FlagOf(IqxRecordedEvent *event, REFGUID id) {
  std::optional<Variant> value = PropertyOf(event, id);
  Variant flag;
  return value && SUCCEEDED(VariantChangeType(flag.Out(), &*value, 0, VT_BOOL)) &&
         flag.boolVal != VARIANT_FALSE;
}

LONG MouseButtonOf(IqxRecordedEvent *event) {
  // The first block that can be read decides, and its leading value is returned as it stands; a
  // later block is not consulted even if that value is no known button.
  if (auto block = BlockOf<16>(event, kMouseEvent)) return FirstValue(block->data());
  if (auto block = BlockOf<24>(event, kBlock24)) return FirstValue(block->data());
  if (auto block = BlockOf<40>(event, kBlock40))
    return ButtonOfMessage(static_cast<DWORD>(FirstValue(block->data() + 8)));
  return -1;
}

bool IsLeftClick(IqxRecordedEvent *event) {
  // The type is tested as well, because events of other types may also hold a block that names
  // button 0.
  return TypeOf(event) == kMouseEvent && MouseButtonOf(event) == 0;
}

void CopyText(IqxRecordedEvent *from, REFGUID source, IqxRecordedEvent *to, REFGUID target) {
  std::optional<Variant> value = PropertyOf(from, source);
  Variant text;
  if (!value || FAILED(VariantChangeType(text.Out(), &*value, 0, VT_BSTR))) return;
  const UINT length = SysStringLen(text.bstrVal);
  // The length leaves out the terminator: 1055 characters are copied whole, while 1056 are cut to
  // 1055 so that the terminator still fits.
  if (length >= kTextBufferLength) {
    Variant cut;
    cut.vt = VT_BSTR;
    cut.bstrVal = SysAllocStringLen(text.bstrVal, kTextBufferLength - 1);
    if (!cut.bstrVal) return;
    text = std::move(cut);
  }
  (void)to->SetProperty(target, text);
}

}  // namespace qxOpenApps::recording
