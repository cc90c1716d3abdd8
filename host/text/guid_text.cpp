/*
 * Converts GUIDs to text and back with the COM library's own functions.
 */
#include "host/text/guid_text.h"

#include <oleauto.h>

#include "qxcom/utf8.h"

namespace qx::host {

std::string GuidText(const GUID &id) {
  // Room for 38 characters and the terminator, which StringFromGUID2 counts too, hence written -
  // 1.
  OLECHAR text[39];
  const int written = StringFromGUID2(id, text, 39);
  return written > 0 ? qx::com::ToUtf8(qx::com::WStringView(text, written - 1)) : std::string();
}

std::optional<GUID> ParseGuid(std::string_view text) {
  const qx::com::WString wide = qx::com::FromUtf8(text);
  GUID id;
  if (text.size() != 38 || FAILED(IIDFromString(wide.c_str(), &id))) return std::nullopt;
  return id;
}

}  // namespace qx::host
