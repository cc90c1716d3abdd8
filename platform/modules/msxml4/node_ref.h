// A node of a parsed document as the object model hands it out: an element,
// the document itself or an attribute, with the document kept alive for as
// long as any node of it is.
#pragma once
#include <msxml2.h>

#include <memory>
#include <pugixml.hpp>
#include <vector>

#include "qxcom/wstring.h"

namespace qx::msxml {

struct NodeRef {
  std::shared_ptr<const pugi::xml_document> document;
  pugi::xml_node node;            // empty for an attribute
  pugi::xml_attribute attribute;  // empty for any other node

  DOMNodeType Type() const;
  qx::com::WString Name() const;
  // The text of the node and everything below it; an attribute's value.
  qx::com::WString Text() const;
  // The node written out as XML.
  qx::com::WString Xml() const;
  std::vector<NodeRef> Attributes() const;
  // The nodes an XPath expression selects from this node, in document
  // order; false for an expression that cannot be read.
  bool Select(const qx::com::WString &query, std::vector<NodeRef> *selected) const;
};

}  // namespace qx::msxml
