// Reading a document from a local file. Nothing but that file is read: a
// name with a scheme ("http:", "file:") is refused, entity references stay
// unexpanded, and the document type's declarations are never followed.
#pragma once
#include <oaidl.h>

#include <pugixml.hpp>

namespace qx::msxml {

struct ParseSettings {
  bool validate;          // asked to validate against the document type
  bool resolveExternals;  // asked to load what the document type points to
};

// False when the file cannot be read or parsed, or when the settings ask
// for what this parser does not do and the document would need it: any
// document type to validate against, an external one to resolve.
bool ParseLocalFile(const OLECHAR *windowsPath, const ParseSettings &settings, pugi::xml_document *document);

}  // namespace qx::msxml
