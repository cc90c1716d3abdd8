/*
 * Works out the font size, weight and colour of the text at a node. TextLookOf gathers the
 * elements from the node up to the root and applies them from the outermost inward to one Look, so
 * inner elements build on or override what surrounds them. For each element the tag's look comes
 * first and its style attribute second; a declaration that cannot be read leaves the look as it
 * was.
 */
#include "host/engine/builtin/text_style.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace qx::host::engine::builtin {
namespace {

using qx::com::WString;
using qx::com::WStringView;
using qx::host::render::Colour;
using qx::host::render::Rgb;

// Sizes in tenths of the surrounding text's, as browsers set them.
struct TagLook {
  std::string_view tag;
  std::int32_t tenths;
  bool bold;
};
constexpr TagLook kTagLooks[] = {{"h1", 20, true}, {"h2", 15, true},   {"h3", 12, true}, {"h4", 10, true},
                                 {"h5", 8, true},  {"h6", 7, true},    {"b", 10, true},  {"strong", 10, true},
                                 {"th", 10, true}, {"small", 8, false}};

struct NamedColour {
  std::u16string_view name;
  Colour colour;
};
// Names are in lower case and compared exactly; ApplyStyleAttribute lowers the value beforehand,
// which HexDigit relies on too.
constexpr NamedColour kNamedColours[] = {
    {u"black", Rgb(0, 0, 0)},      {u"white", Rgb(255, 255, 255)}, {u"red", Rgb(255, 0, 0)},
    {u"green", Rgb(0, 128, 0)},    {u"blue", Rgb(0, 0, 255)},      {u"gray", Rgb(128, 128, 128)},
    {u"grey", Rgb(128, 128, 128)}, {u"navy", Rgb(0, 0, 128)},      {u"maroon", Rgb(128, 0, 0)},
    {u"purple", Rgb(128, 0, 128)}, {u"teal", Rgb(0, 128, 128)},    {u"olive", Rgb(128, 128, 0)},
    {u"orange", Rgb(255, 165, 0)}, {u"silver", Rgb(192, 192, 192)}};

WString Lower(WStringView text) {
  WString out(text);
  for (auto &c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<WCHAR>(c - u'A' + u'a');
  return out;
}

WStringView Trimmed(WStringView text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t' || text.front() == u'\n'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t' || text.back() == u'\n'))
    text.remove_suffix(1);
  return text;
}

int HexDigit(WCHAR c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

std::optional<Colour> ColourOf(const WString &value) {
  for (const auto &named : kNamedColours)
    if (named.name == value) return named.colour;
  if (value.size() != 4 && value.size() != 7) return std::nullopt;
  if (value[0] != u'#') return std::nullopt;
  const bool shortForm = value.size() == 4;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    // The short form reads each digit twice: "#f80" gives 15 * 16 + 15 = 255, then 136, then 0.
    // The long form reads pairs, the second channel from positions 3 and 4.
    const int high = HexDigit(value[shortForm ? 1 + i : 1 + 2 * i]);
    const int low = HexDigit(value[shortForm ? 1 + i : 2 + 2 * i]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = high * 16 + low;
  }
  return Rgb(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
             static_cast<std::uint8_t>(channels[2]));
}

// A length in px or em; nothing for anything else.
std::optional<double> Pixels(const WString &value, double surrounding) {
  const bool em = value.ends_with(u"em");
  if (!em && !value.ends_with(u"px")) return std::nullopt;
  // The suffix test above guarantees two characters to cut off. "1.5em" leaves "1.5", which within
  // text of size 16 gives 24.
  const std::string number(value.begin(), value.end() - 2);
  char *end = nullptr;
  const double amount = std::strtod(number.c_str(), &end);
  // Refuses a bare "px", leftovers as in "12 px", zero, negatives and, through the negated
  // comparison, NaN. The limit of 1000 applies to the written number, before em is multiplied.
  if (number.empty() || *end != '\0' || !(amount > 0) || amount > 1000) return std::nullopt;
  return em ? amount * surrounding : amount;
}

struct Look {
  double size = 16;
  bool bold = false;
  std::optional<Colour> colour;
};

void ApplyDeclaration(Look &look, const WString &property, const WString &value) {
  if (property == u"color") {
    if (auto colour = ColourOf(value)) look.colour = colour;
  } else if (property == u"font-size") {
    if (auto size = Pixels(value, look.size)) look.size = *size;
  } else if (property == u"font-weight") {
    // Of the numeric weights only whole hundreds from 100 to 900 are read: 600 and above is bold,
    // 500 is not, and 650 changes nothing.
    if (value == u"bold" || value == u"bolder")
      look.bold = true;
    else if (value == u"normal" || value == u"lighter")
      look.bold = false;
    else if (value.size() == 3 && value[1] == u'0' && value[2] == u'0' && value[0] >= u'1' &&
             value[0] <= u'9')
      look.bold = value[0] >= u'6';
  }
}

void ApplyStyleAttribute(Look &look, WStringView style) {
  while (!style.empty()) {
    // The last declaration may lack its semicolon: for "color:red" the search finds none, end
    // becomes 9, and the clamp below removes 9 characters and not 10. An empty piece between two
    // semicolons has no colon and is skipped.
    const std::size_t end = std::min(style.find(u';'), style.size());
    const WStringView declaration = style.substr(0, end);
    style.remove_prefix(std::min(end + 1, style.size()));
    const std::size_t colon = declaration.find(u':');
    if (colon == WStringView::npos) continue;
    ApplyDeclaration(look, Lower(Trimmed(declaration.substr(0, colon))),
                     Lower(Trimmed(declaration.substr(colon + 1))));
  }
}

void ApplyElement(Look &look, const DomNode &element) {
  for (const TagLook &tag : kTagLooks) {
    if (element.tag != tag.tag) continue;
    // Factors multiply through nesting: a small inside an h1 gets 16 * 20 / 10 = 32, then 32 * 8 /
    // 10 = 25.6.
    look.size = look.size * tag.tenths / 10;
    // A tag can add bold but not take it away; only a font-weight in a style can do that.
    look.bold = look.bold || tag.bold;
  }
  if (const WString *style = element.Attribute("style")) ApplyStyleAttribute(look, *style);
}

}  // namespace

TextLook TextLookOf(const DomTree &tree, ElementId node) {
  std::vector<ElementId> outward;
  for (ElementId id = node; id != kNoElement; id = tree[id].parent)
    if (!tree[id].isText) outward.push_back(id);
  Look look;
  for (auto it = outward.rbegin(); it != outward.rend(); ++it) ApplyElement(look, tree[*it]);
  // Rounding waits until here, so nested factors do not pile up rounding errors; 25.6 becomes 26.
  return {{static_cast<std::int32_t>(std::lround(look.size)), look.bold}, look.colour};
}

}  // namespace qx::host::engine::builtin
