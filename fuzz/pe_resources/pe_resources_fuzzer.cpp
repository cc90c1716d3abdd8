// Reads arbitrary bytes as an executable's version resource, and as a
// version resource itself. Every lookup must answer found or an error
// without touching memory outside the bytes (the sanitizers watch), and a
// value found must lie inside them.
#include <cstdlib>
#include <vector>

#include "version/pe_resources.h"
#include "version/version_blocks.h"

namespace {

constexpr const char16_t *kPaths[] = {u"\\", u"\\StringFileInfo\\040904b0\\FileVersion",
                                      u"\\StringFileInfo\\040904B0\\ProductName",
                                      u"\\VarFileInfo\\Translation", u"\\\\StringFileInfo\\"};

void QueryAll(const std::uint8_t *bytes, std::size_t size) {
  for (const char16_t *path : kPaths) {
    qx::platform::version::VersionValue value;
    if (!qx::platform::version::FindVersionValue(bytes, size, path, &value)) continue;
    if (value.data < bytes || value.data > bytes + size) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  std::vector<std::uint8_t> resource;
  const auto lookup = qx::platform::version::FindPeResource(data, size, 16, 1, &resource);
  if (lookup == qx::platform::version::PeLookup::kFound) {
    if (resource.size() > size) std::abort();
    QueryAll(resource.data(), resource.size());
  } else if (!resource.empty()) {
    std::abort();
  }
  QueryAll(data, size);
  return 0;
}
