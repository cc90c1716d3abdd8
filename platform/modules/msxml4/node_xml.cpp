/*
 * Writes a pugixml node or attribute out as XML text by walking the tree and appending to one
 * string. XmlOf() starts the string, AppendNode() recurses through documents and elements, and
 * AppendAttribute() and AppendEscaped() add the pieces. Nothing is indented inside an element, so
 * the whitespace there is what the tree holds.
 */
#include "node_xml.h"

namespace qx::msxml {
namespace {

// Going byte by byte works for UTF-8, as the bytes of a multi-byte character are 0x80 or above and
// cannot match the ASCII cases. A double quote is escaped only in an attribute, where it would end
// the value.
void AppendEscaped(const char *text, bool attribute, std::string *out) {
  for (; *text; ++text) {
    switch (*text) {
      case '&':
        *out += "&amp;";
        break;
      case '<':
        *out += "&lt;";
        break;
      case '>':
        *out += "&gt;";
        break;
      case '"':
        *out += attribute ? "&quot;" : "\"";
        break;
      default:
        *out += *text;
    }
  }
}

void AppendAttribute(pugi::xml_attribute attribute, std::string *out) {
  *out += attribute.name();
  *out += "=\"";
  AppendEscaped(attribute.value(), true, out);
  *out += '"';
}

void AppendNode(pugi::xml_node node, std::string *out) {
  switch (node.type()) {
    case pugi::node_document:
      for (pugi::xml_node child : node.children()) {
        AppendNode(child, out);
        *out += "\r\n";
      }
      return;
    case pugi::node_element:
      *out += '<';
      *out += node.name();
      for (pugi::xml_attribute attribute : node.attributes()) {
        *out += ' ';
        AppendAttribute(attribute, out);
      }
      // Empty means no child of any kind; an element holding just a comment gets a closing tag.
      if (!node.first_child()) {
        *out += "/>";
        return;
      }
      *out += '>';
      for (pugi::xml_node child : node.children()) AppendNode(child, out);
      *out += "</";
      *out += node.name();
      *out += '>';
      return;
    case pugi::node_pcdata:
      AppendEscaped(node.value(), false, out);
      return;
    // The value goes out unescaped, since an entity inside CDATA would be read back as literal
    // text.
    case pugi::node_cdata:
      *out += "<![CDATA[";
      *out += node.value();
      *out += "]]>";
      return;
    case pugi::node_comment:
      *out += "<!--";
      *out += node.value();
      *out += "-->";
      return;
    case pugi::node_pi:
      *out += "<?";
      *out += node.name();
      // The space separates target from data and is left out when there is no data.
      if (*node.value()) {
        *out += ' ';
        *out += node.value();
      }
      *out += "?>";
      return;
    case pugi::node_declaration:
      *out += "<?";
      *out += node.name();
      for (pugi::xml_attribute attribute : node.attributes()) {
        *out += ' ';
        AppendAttribute(attribute, out);
      }
      *out += "?>";
      return;
    case pugi::node_doctype:
      *out += "<!DOCTYPE ";
      *out += node.value();
      *out += '>';
      return;
    case pugi::node_null:
      return;
  }
}

}  // namespace

std::string XmlOf(pugi::xml_node node) {
  std::string out;
  AppendNode(node, &out);
  return out;
}

std::string XmlOf(pugi::xml_attribute attribute) {
  std::string out;
  AppendAttribute(attribute, &out);
  return out;
}

}  // namespace qx::msxml
