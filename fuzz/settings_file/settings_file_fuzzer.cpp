// The host's settings file on arbitrary bytes: it loads, or it is refused
// with a SettingsError; no other exception, and a refused file changes
// nothing in the store.
#include <cstdlib>
#include <string_view>

#include "host/options/settings_file.h"

namespace {

constexpr GUID kWitness = {0x5E771065, 0xF022, 0x4A1B, {0x9D, 0, 0, 0, 0, 0, 0, 0x01}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  qx::host::OptionStore store;
  VARIANT witness;
  VariantInit(&witness);
  witness.vt = VT_I4;
  witness.lVal = 7;
  store.Set(kWitness, witness);
  try {
    qx::host::LoadSettings(store, std::string_view(reinterpret_cast<const char *>(data), size));
  } catch (const qx::host::SettingsError &) {
    const auto kept = store.Find(kWitness);
    if (!kept || kept->value.vt != VT_I4 || kept->value.lVal != 7) std::abort();
  }
  return 0;
}
