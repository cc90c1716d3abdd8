// The host's options by GUID: single values, whose kind follows from their
// type, and tables of rows and columns.
#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "host/text/guid_text.h"
#include "qxcom/variant.h"

namespace qx::host {

enum class OptionKind : LONG { kBoolean = 1, kInteger = 2, kNumber = 3, kText = 4, kTable = 6 };

// Rows of cells; rows may differ in length, a missing cell is empty.
using OptionTable = std::vector<std::vector<qx::com::Variant>>;

struct OptionValue {
  OptionKind kind;
  qx::com::Variant value;  // empty for a table
  OptionTable table;
};

class OptionStore {
 public:
  // A Boolean, an integer, a floating-point number or a text; any other type
  // throws std::invalid_argument.
  void Set(const GUID &id, const VARIANT &value);
  void SetTable(const GUID &id, OptionTable rows);
  void Remove(const GUID &id);
  std::optional<OptionValue> Find(const GUID &id) const;
  // An option of milliseconds, such as the delay between events: `otherwise`
  // when it is not set or is no number of 0 or more.
  DWORD Milliseconds(const GUID &id, DWORD otherwise) const;

 private:
  mutable std::mutex lock_;
  std::map<GUID, OptionValue, GuidLess> options_;
};

}  // namespace qx::host
