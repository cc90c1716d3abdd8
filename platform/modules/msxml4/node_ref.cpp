/*
 * Answers type, name, text, XML and XPath queries for a NodeRef by reading the pugixml tree behind
 * it. A NodeRef holds either a node or an attribute, so the methods test the attribute first and
 * turn to the node otherwise. Strings from pugixml are taken as UTF-8 and leave through Wide().
 * Attributes() and Select() build new NodeRefs that share the document pointer, which keeps the
 * tree alive under them.
 */
#include "node_ref.h"

#include "node_xml.h"

#include "qxcom/utf8.h"

namespace qx::msxml {
namespace {

qx::com::WString Wide(const std::string &text) { return qx::com::FromUtf8(text); }

DOMNodeType TypeOf(pugi::xml_node_type type) {
  switch (type) {
    case pugi::node_document:
      return NODE_DOCUMENT;
    case pugi::node_element:
      return NODE_ELEMENT;
    case pugi::node_pcdata:
      return NODE_TEXT;
    case pugi::node_cdata:
      return NODE_CDATA_SECTION;
    case pugi::node_comment:
      return NODE_COMMENT;
    case pugi::node_pi:
    // pugixml tells the XML declaration apart from processing instructions; the DOM types have no
    // value for it.
    case pugi::node_declaration:
      return NODE_PROCESSING_INSTRUCTION;
    case pugi::node_doctype:
      return NODE_DOCUMENT_TYPE;
    case pugi::node_null:
      break;
  }
  return NODE_INVALID;
}

// Walks depth first, so text comes in document order; comments and processing instructions add
// nothing. An element holding x, a child element with y, then a comment gives xy.
void AppendText(pugi::xml_node node, std::string *text) {
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
    *text += node.value();
    return;
  }
  if (node.type() != pugi::node_element && node.type() != pugi::node_document) return;
  for (pugi::xml_node child : node.children()) AppendText(child, text);
}

}  // namespace

DOMNodeType NodeRef::Type() const { return attribute ? NODE_ATTRIBUTE : TypeOf(node.type()); }

qx::com::WString NodeRef::Name() const {
  if (attribute) return Wide(attribute.name());
  switch (node.type()) {
    case pugi::node_document:
      return OLESTR("#document");
    case pugi::node_pcdata:
      return OLESTR("#text");
    case pugi::node_cdata:
      return OLESTR("#cdata-section");
    case pugi::node_comment:
      return OLESTR("#comment");
    default:
      return Wide(node.name());
  }
}

qx::com::WString NodeRef::Text() const {
  if (attribute) return Wide(attribute.value());
  std::string text;
  AppendText(node, &text);
  return Wide(text);
}

qx::com::WString NodeRef::Xml() const { return Wide(attribute ? XmlOf(attribute) : XmlOf(node)); }

std::vector<NodeRef> NodeRef::Attributes() const {
  std::vector<NodeRef> attributes;
  // The type test matters for an XML declaration, whose pugixml node also carries attributes, such
  // as its version.
  if (attribute || node.type() != pugi::node_element) return attributes;
  for (pugi::xml_attribute each : node.attributes()) attributes.push_back({document, {}, each});
  return attributes;
}

bool NodeRef::Select(const qx::com::WString &query, std::vector<NodeRef> *selected) const {
  if (attribute) return false;
  try {
    // The constructor throws for a malformed expression, and select_nodes for one that yields no
    // node set, such as count(item); both end as false.
    const pugi::xpath_query compiled(qx::com::ToUtf8(query).c_str());
    for (const pugi::xpath_node &found : node.select_nodes(compiled)) {
      selected->push_back({document, found.node(), found.attribute()});
    }
    return true;
  } catch (const std::exception &) {
    return false;
  }
}

}  // namespace qx::msxml
