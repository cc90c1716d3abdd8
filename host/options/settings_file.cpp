/*
 * Turns JSON settings text into options in two passes. The first parses the text, resolves each
 * key to a GUID and converts its value, collecting the results in a local list. The second moves
 * that list into the store, so an error in any entry is thrown while the store is still untouched.
 * Reading from a file only adds fetching the text.
 */
#include "host/options/settings_file.h"

#include <cstdint>
#include <fstream>
#include <new>
#include <sstream>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "host/options/option_names.h"
#include "qxcom/utf8.h"

namespace qx::host {
namespace {

using nlohmann::json;

// Whole numbers past 2^53 would lose digits as a double.
constexpr std::int64_t kLargestExactWhole = std::int64_t{1} << 53;

SettingsError OutOfRange(const std::string &key) {
  return SettingsError("option " + key + ": a number out of range");
}

// An integer where it fits, else a double where that holds it exactly.
template <typename Whole>
qx::com::Variant WholeValue(Whole number, const std::string &key) {
  // With a 32-bit LONG, 150 stays an integer, while 3000000000 does not fit and goes on to the
  // double.
  if (std::in_range<LONG>(number)) return qx::com::Variant::Int(static_cast<LONG>(number));
  // The std::cmp functions compare by mathematical value. With plain operators an unsigned number
  // would turn the negative bound into a huge positive one, and the test would fail for every
  // number up to 2^53.
  if (std::cmp_less_equal(number, kLargestExactWhole) && std::cmp_greater_equal(number, -kLargestExactWhole))
    return qx::com::Variant::Double(static_cast<double>(number));
  throw OutOfRange(key);
}

qx::com::Variant ValueOf(const json &value, const std::string &key) {
  if (value.is_boolean()) return qx::com::Variant::Bool(value.get<bool>());
  // Must precede the signed test, which is true for unsigned numbers as well: 2^64 - 1 read as a
  // signed 64-bit number would become -1.
  if (value.is_number_unsigned()) return WholeValue(value.get<std::uint64_t>(), key);
  if (value.is_number_integer()) return WholeValue(value.get<std::int64_t>(), key);
  if (value.is_number()) return qx::com::Variant::Double(value.get<double>());
  if (value.is_string()) {
    qx::com::Variant text = qx::com::Variant::Text(qx::com::FromUtf8(value.get<std::string>()).c_str());
    if (text.vt != VT_BSTR) throw std::bad_alloc();
    return text;
  }
  throw SettingsError("option " + key + ": a value is a Boolean, a number or a string");
}

// The parsed file; a number too large for a double is refused naming the
// option it belongs to, the key last read at the top level.
json ParseSettings(std::string_view text) {
  std::string key;
  // Returning true keeps every parsed element; the callback is there only to remember the key.
  // Keys of nested objects come at a greater depth and do not replace it.
  const json::parser_callback_t track = [&key](int depth, json::parse_event_t event, json &parsed) {
    if (event == json::parse_event_t::key && depth == 1) key = parsed.get<std::string>();
    return true;
  };
  try {
    return json::parse(text, track);
  } catch (const json::out_of_range &) {
    // This handler has to stand before the next one, since json::exception is the base class of
    // json::out_of_range.
    throw OutOfRange(key);
  } catch (const json::exception &) {
    throw SettingsError("settings: not a JSON object");
  }
}

// An empty array gives a table without rows, and rows keep their own lengths. A cell that is
// itself an array or object is refused by ValueOf.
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
  const json settings = ParseSettings(text);
  // Valid JSON such as [1] or 5 passes the parser and is turned away only here.
  if (!settings.is_object()) throw SettingsError("settings: not a JSON object");
  // Everything is checked before the first option changes.
  using Setting = std::variant<qx::com::Variant, OptionTable>;
  std::vector<std::pair<GUID, Setting>> parsed;
  // The JSON library iterates keys in sorted order, not file order. If two different keys resolve
  // to the same GUID, the later one in that order wins.
  for (const auto &[key, value] : settings.items()) {
    const auto id = NamedOption(key);
    if (!id)
      throw SettingsError("settings: there is no option \"" + key + "\": name one by its GUID text, or as " +
                          OptionNames());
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
  // An empty file leaves the text empty, which the parser then refuses.
  text << file.rdbuf();
  LoadSettings(store, text.str());
}

}  // namespace qx::host
