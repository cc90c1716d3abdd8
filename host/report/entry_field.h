// A text field of a log entry; empty when the entry has none or it is no text.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace qx::host::report {

inline std::string EntryText(const nlohmann::ordered_json &entry, const char *key) {
  const auto found = entry.find(key);
  return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace qx::host::report
