#include "host/script/page_address.h"

#include <cctype>

#include "host/report/png_image.h"
#include "host/script/native_call.h"
#include "host/text/percent_decoding.h"

namespace qx::host::script {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

std::string DataUrlPage(std::string_view url) {
  const std::size_t comma = url.find(',');
  if (comma == std::string_view::npos) throw ScriptError("The data: URL has no comma before its page.");
  const std::string_view header = url.substr(0, comma);
  const std::string payload = PercentDecoded(url.substr(comma + 1));
  const bool base64 = header.size() >= 7 && StartsWithNoCase(header.substr(header.size() - 7), ";base64");
  if (!base64) return payload;
  try {
    const std::vector<std::uint8_t> bytes = qx::host::report::FromBase64(payload);
    return std::string(bytes.begin(), bytes.end());
  } catch (const std::runtime_error &) {
    throw ScriptError("The data: URL's base64 text cannot be read.");
  }
}

}  // namespace

PageAddress ReadPageAddress(std::string_view text, const std::filesystem::path &folder) {
  if (StartsWithNoCase(text, "data:")) return {{}, DataUrlPage(text.substr(5))};
  std::filesystem::path path;
  if (StartsWithNoCase(text, "file://"))
    path = PercentDecoded(text.substr(7));  // file:///abs: the host part is empty
  else if (StartsWithNoCase(text, "file:"))
    path = PercentDecoded(text.substr(5));
  else
    path = std::string(text);
  if (path.is_relative()) path = folder / path;
  return {path, std::nullopt};
}

}  // namespace qx::host::script
