#include "host/options/settings_file.h"

#include <fstream>
#include <limits>
#include <new>
#include <sstream>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "qxcom/utf8.h"

namespace qx::host {
namespace {

using nlohmann::json;

qx::com::Variant ValueOf(const json &value, const std::string &key) {
  if (value.is_boolean()) return qx::com::Variant::Bool(value.get<bool>());
  if (value.is_number_integer()) {
    const auto number = value.get<long long>();
    if (number >= std::numeric_limits<LONG>::min() && number <= std::numeric_limits<LONG>::max())
      return qx::com::Variant::Int(static_cast<LONG>(number));
  }
  if (value.is_number()) return qx::com::Variant::Double(value.get<double>());
  if (value.is_string()) {
    qx::com::Variant text = qx::com::Variant::Text(qx::com::FromUtf8(value.get<std::string>()).c_str());
    if (text.vt != VT_BSTR) throw std::bad_alloc();
    return text;
  }
  throw SettingsError("option " + key + ": a value is a Boolean, a number or a string");
}

OptionTable TableOf(const json &rows, const std::string &key) {
  OptionTable table;
  for (const auto &row : rows) {
    if (!row.is_array())
      throw SettingsError("option " + key + ": a table is an array of rows, each an array");
    auto &cells = table.emplace_back();
    for (const auto &cell : row) cells.push_back(ValueOf(cell, key));
  }
  return table;
}

}  // namespace

void LoadSettings(OptionStore &store, std::string_view text) {
  const json settings = json::parse(text, nullptr, false);
  if (settings.is_discarded() || !settings.is_object()) throw SettingsError("settings: not a JSON object");
  // Everything is checked before the first option changes.
  using Setting = std::variant<qx::com::Variant, OptionTable>;
  std::vector<std::pair<GUID, Setting>> parsed;
  for (const auto &[key, value] : settings.items()) {
    const auto id = ParseGuid(key);
    if (!id) throw SettingsError("settings: " + key + " is no option GUID");
    parsed.emplace_back(*id, value.is_array() ? Setting(TableOf(value, key)) : Setting(ValueOf(value, key)));
  }
  for (auto &[id, setting] : parsed) {
    if (auto *table = std::get_if<OptionTable>(&setting))
      store.SetTable(id, std::move(*table));
    else
      store.Set(id, std::get<qx::com::Variant>(setting));
  }
}

void LoadSettingsFile(OptionStore &store, const std::filesystem::path &path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw SettingsError("settings: cannot read " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  LoadSettings(store, text.str());
}

}  // namespace qx::host
