// A node written out as the object model writes its "xml" text: empty
// elements close with "/>", text and attribute values escaped, and each
// top-level node of a document on a line of its own (CR LF).
#pragma once
#include <pugixml.hpp>
#include <string>

namespace qx::msxml {

std::string XmlOf(pugi::xml_node node);
std::string XmlOf(pugi::xml_attribute attribute);

}  // namespace qx::msxml
