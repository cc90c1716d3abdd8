#include "host/browsers/link_target.h"

#include "host/text/percent_decoding.h"
#include "qxcom/utf8.h"

namespace qx::host::browsers {

std::optional<std::filesystem::path> LocalPageOf(const qx::com::WString &target,
                                                 const qx::com::WString &from) {
  std::string link = qx::com::ToUtf8(target);
  link = link.substr(0, link.find_first_of("?#"));
  if (link.empty()) return std::nullopt;
  std::filesystem::path file;
  if (link.rfind("file://", 0) == 0) {
    file = PercentDecoded(link.substr(7));
  } else if (link.find(':') != std::string::npos) {
    return std::nullopt;  // another scheme: no local page
  } else {
    file = PercentDecoded(link);
    if (file.is_relative()) {
      if (from.empty()) return std::nullopt;  // a page of no file has no folder
      file = std::filesystem::path(qx::com::ToUtf8(from)).parent_path() / file;
    }
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file.lexically_normal();
}

}  // namespace qx::host::browsers
