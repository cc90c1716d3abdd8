// The host's settings file: a JSON object keyed by option GUID text or by
// an option's name (option_names.h). A Boolean, number or string is a single
// value; an array of rows, each an array of such values, is a table:
//   { "delayBetweenEvents": 150,
//     "{33C0A94E-7F58-493C-BCCC-91685352F9B4}": [["a"], [""], ["b"]] }
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "host/options/option_store.h"

namespace qx::host {

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Adds the options to the store, replacing those with the same GUID. A whole
// number is an integer where it fits 32 bits, else a double. A file that
// cannot be read or parsed, a key that names no option, a value of another shape
// or a number out of range (beyond a double, or a whole number past 2^53
// that a double would round) throws SettingsError, which names the option,
// and changes nothing.
void LoadSettings(OptionStore &store, std::string_view json);
void LoadSettingsFile(OptionStore &store, const std::filesystem::path &path);

}  // namespace qx::host
