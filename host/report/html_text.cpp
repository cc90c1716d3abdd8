/*
 * Turns text into HTML that shows it literally. ReduceHtml walks the input from one '<' to the
 * next, passes the text between tags through EscapeHtml, and rebuilds each listed tag from its
 * name alone, which is how attributes disappear.
 */
#include "host/report/html_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace qx::host::report {
namespace {

// Names are compared after lowering their case, so an entry must be in lower case to match.
constexpr std::array<std::string_view, 18> kKeptTags = {"b",  "i",   "u",     "em",   "strong", "br",
                                                        "p",  "div", "span",  "code", "pre",    "ul",
                                                        "ol", "li",  "table", "tr",   "td",     "th"};

}  // namespace

// Both quote characters are escaped too, so the result also fits inside a quoted attribute value.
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

// For example, <B class="x">hi</B><script> becomes <b>hi</b>&lt;script&gt;.
std::string ReduceHtml(std::string_view html) {
  std::string out;
  size_t at = 0;
  while (at < html.size()) {
    const size_t open = html.find('<', at);
    out += EscapeHtml(html.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at));
    if (open == std::string_view::npos) break;
    const size_t close = html.find('>', open);
    // A '<' that is never closed turns the whole rest of the input into text.
    if (close == std::string_view::npos) {
      out += EscapeHtml(html.substr(open));
      break;
    }
    std::string_view tag = html.substr(open + 1, close - open - 1);
    const bool ending = !tag.empty() && tag.front() == '/';
    if (ending) tag.remove_prefix(1);
    // The name ends at the first character that is no letter or digit: "br/" gives "br", and a
    // comment's "!--" gives an empty name, which is never kept.
    size_t nameEnd = 0;
    while (nameEnd < tag.size() && std::isalnum(static_cast<unsigned char>(tag[nameEnd]))) ++nameEnd;
    std::string name(tag.substr(0, nameEnd));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!name.empty() && std::find(kKeptTags.begin(), kKeptTags.end(), name) != kKeptTags.end())
      out += std::string("<") + (ending ? "/" : "") + name + (name == "br" ? " /" : "") + ">";
    else
      out += EscapeHtml(html.substr(open, close - open + 1));
    at = close + 1;
  }
  return out;
}

}  // namespace qx::host::report
