/*
 * Keeps the options in one map by GUID, with one mutex around each access to it. Setting replaces
 * whatever stood under the GUID, table or single value alike. Reading hands out a copy, so a
 * caller holds a snapshot that later changes do not reach, and Milliseconds builds on that same
 * read.
 */
#include "host/options/option_store.h"

#include <stdexcept>

#include "host/com/owned_value.h"

namespace qx::host {
namespace {

OptionKind KindOf(VARTYPE type) {
  switch (type) {
    case VT_BOOL:
      return OptionKind::kBoolean;
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_I8:
    case VT_UI8:
      return OptionKind::kInteger;
    case VT_R4:
    case VT_R8:
      return OptionKind::kNumber;
    case VT_BSTR:
      return OptionKind::kText;
    default:
      throw std::invalid_argument("an option holds a Boolean, a number or a text");
  }
}

}  // namespace

void OptionStore::Set(const GUID &id, const VARIANT &value) {
  qx::com::Variant owned = OwnedValue(value);
  // The kind is settled before the lock and the map are touched, so a refused type leaves the
  // earlier option in place.
  const OptionKind kind = KindOf(owned.vt);
  std::lock_guard guard(lock_);
  options_[id] = {kind, std::move(owned), {}};
}

void OptionStore::SetTable(const GUID &id, OptionTable rows) {
  std::lock_guard guard(lock_);
  options_[id] = {OptionKind::kTable, {}, std::move(rows)};
}

void OptionStore::Remove(const GUID &id) {
  std::lock_guard guard(lock_);
  options_.erase(id);
}

std::optional<OptionValue> OptionStore::Find(const GUID &id) const {
  std::lock_guard guard(lock_);
  auto found = options_.find(id);
  if (found == options_.end()) return std::nullopt;
  return found->second;
}

DWORD OptionStore::Milliseconds(const GUID &id, DWORD otherwise) const {
  // Find takes and releases the lock itself; holding it here too would deadlock, as the mutex is
  // not recursive.
  const std::optional<OptionValue> option = Find(id);
  qx::com::Variant number;
  // A text converts as well: "150" gives 150, while -1 gives `otherwise`.
  if (!option || FAILED(VariantChangeType(&number, &option->value, 0, VT_I4)) || number.lVal < 0)
    return otherwise;
  return static_cast<DWORD>(number.lVal);
}

}  // namespace qx::host
