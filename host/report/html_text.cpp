/*
 * Makes log text fit for markup. EscapeHtml is the base: ReduceHtml passes through it whatever it
 * does not rebuild as a kept tag. ReduceHtml scans once from left to right, with a stack of open
 * elements that decides which tags may open or close. EscapeControlCharacters is separate and
 * leaves markup characters alone, so its result still needs EscapeHtml before it goes into XML.
 */
#include "host/report/html_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace qx::host::report {
namespace {

constexpr std::array<std::string_view, 18> kKeptTags = {"b",  "i",   "u",     "em",   "strong", "br",
                                                        "p",  "div", "span",  "code", "pre",    "ul",
                                                        "ol", "li",  "table", "tr",   "td",     "th"};

}  // namespace

// One pass over the input, so the ampersands it writes are not escaped again; a second call would
// turn "&lt;" into "&amp;lt;". Both quote characters are replaced, so the result also fits inside
// an attribute. Other bytes pass unchanged, which keeps UTF-8 intact.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string EscapeControlCharacters(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Unsigned, since a UTF-8 byte above 0x7F could otherwise be negative and count as below 0x20.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) {
      shown += "\\x";
      // High half first: byte 0x1B gives digits 1 and 11, shown as \x1B. A carriage return without
      // a line break becomes \x0D.
      shown += kDigits[c >> 4];
      shown += kDigits[c & 15];
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

namespace {

bool Kept(std::string_view name) {
  return std::find(kKeptTags.begin(), kKeptTags.end(), name) != kKeptTags.end();
}

// The elements an element of a table or a list must be inside: one that
// opens elsewhere is shown as text, as a browser would drop it, or worse,
// close the report's own table with it.
bool Placeable(std::string_view name, const std::vector<std::string> &open) {
  // Only the innermost open element counts: in a table, a row that follows an open b is text.
  const std::string_view parent = open.empty() ? std::string_view() : std::string_view(open.back());
  if (name == "tr") return parent == "table";
  if (name == "td" || name == "th") return parent == "tr";
  if (name == "li") return parent == "ul" || parent == "ol";
  return true;
}

}  // namespace

std::string ReduceHtml(std::string_view html) {
  std::string out;
  std::vector<std::string> open;  // the elements open, innermost last
  size_t at = 0;
  while (at < html.size()) {
    const size_t start = html.find('<', at);
    out += EscapeHtml(html.substr(at, start == std::string_view::npos ? std::string_view::npos : start - at));
    if (start == std::string_view::npos) break;
    // The first closing bracket ends the tag, even one inside a quoted attribute; what follows it
    // is read as text.
    const size_t close = html.find('>', start);
    if (close == std::string_view::npos) {
      out += EscapeHtml(html.substr(start));
      break;
    }
    std::string_view tag = html.substr(start + 1, close - start - 1);
    const bool ending = !tag.empty() && tag.front() == '/';
    if (ending) tag.remove_prefix(1);
    // The name ends at the first character that is no letter or digit, which drops attributes and
    // the slash of "<br/>". A comment yields an empty name and so stays text.
    size_t nameEnd = 0;
    while (nameEnd < tag.size() && std::isalnum(static_cast<unsigned char>(tag[nameEnd]))) ++nameEnd;
    std::string name(tag.substr(0, nameEnd));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    bool shown = false;
    if (!name.empty() && Kept(name)) {
      // Has no content, so it never joins the stack.
      if (name == "br") {
        out += "<br />";
        shown = true;
      } else if (ending) {
        // A close tag closes its element and those open inside it; one with
        // no element open is text.
        const auto found = std::find(open.rbegin(), open.rend(), name);
        if (found != open.rend()) {
          // With ul, li and b open, "</ul>" writes "</b></li></ul>". The loop runs through the
          // found element itself, and base() - 1 is the forward iterator to that same element.
          for (auto inner = open.rbegin(); inner != found + 1; ++inner) out += "</" + *inner + ">";
          open.erase(found.base() - 1, open.end());
          shown = true;
        }
      } else {
        if (Placeable(name, open)) {
          out += "<" + name + ">";
          open.push_back(name);
          shown = true;
        }
      }
    }
    if (!shown) out += EscapeHtml(html.substr(start, close - start + 1));
    at = close + 1;
  }
  for (auto inner = open.rbegin(); inner != open.rend(); ++inner) out += "</" + *inner + ">";
  return out;
}

}  // namespace qx::host::report
