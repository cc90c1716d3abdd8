/*
 * Reads an integer argument, refusing Booleans before the conversion because VARIANT_TRUE is
 * stored as -1, the number for all items.
 */
#include "webcontrols/templates/all_items_value.h"

#include "framework/items/identifier_values.h"

namespace qxOpenAppHook {

std::optional<LONG> ListBoxIntegerOf(const VARIANT &value) {
  const std::optional<qx::com::Variant> held = Dereferenced(value);
  if (!held || held->vt == VT_BOOL) return std::nullopt;
  return IntegerIndexOf(*held);
}

}  // namespace qxOpenAppHook
