/*
 * Converts text between UTF-16, the engine's CESU-8 and UTF-8. ScriptSource and DisplayText go by
 * way of UTF-16, so surrogate pairs are split or joined there.
 */
#include "host/script/script_text.h"

#include "qxcom/utf8.h"

namespace qx::host::script {
namespace {

using qx::com::utf8_detail::AppendUtf16;
using qx::com::utf8_detail::kReplacement;

// The bytes after a lead byte, and the first value a sequence of that length
// may have (shorter forms are overlong).
struct Form {
  int following;
  char32_t minimum;
};

Form FormOf(unsigned char lead) {
  if (lead >= 0xC0 && lead <= 0xDF) return {1, 0x80};
  if (lead >= 0xE0 && lead <= 0xEF) return {2, 0x800};
  if (lead >= 0xF0 && lead <= 0xF4) return {3, 0x10000};
  return {0, 0};
}

}  // namespace

std::string ToScriptText(qx::com::WStringView text) {
  std::string out;
  out.reserve(text.size());
  // Each unit is encoded alone, so a surrogate pair becomes two three-byte sequences.
  for (WCHAR unit : text) qx::com::utf8_detail::AppendUtf8(out, static_cast<char16_t>(unit));
  return out;
}

qx::com::WString FromScriptText(std::string_view text) {
  qx::com::WString out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
      out += static_cast<WCHAR>(lead);
      continue;
    }
    const Form form = FormOf(lead);
    // Keeps the lead byte's value bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t c = lead & (0x3F >> form.following);
    int read = 0;
    for (; read < form.following && i < text.size(); ++read, ++i) {
      const auto next = static_cast<unsigned char>(text[i]);
      // The byte that breaks a sequence is not consumed; the next round reads it as a lead byte.
      if ((next & 0xC0) != 0x80) break;
      c = (c << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, below the minimum 0x80, and is replaced. Surrogate values pass, as
    // CESU-8 needs them.
    const bool whole = form.following != 0 && read == form.following && c >= form.minimum && c <= 0x10FFFF;
    AppendUtf16(out, whole ? c : kReplacement);
  }
  return out;
}

std::string ScriptSource(std::string_view utf8) { return ToScriptText(qx::com::FromUtf8(utf8)); }

std::string DisplayText(std::string_view text) { return qx::com::ToUtf8(FromScriptText(text)); }

}  // namespace qx::host::script
