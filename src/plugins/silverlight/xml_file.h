// An XML file read with the XML Core Services 4.0 document object, loaded
// in-process from "msxml4.dll" without registration. The document is told
// not to resolve external references nor to validate before it loads, so
// that reading a file never reads, or fetches, anything it points to.
#pragma once
#include <windows.h>

#include <msxml2.h>

#include <vector>

#include "qxcom/com_ptr.h"
#include "qxcom/wstring.h"

namespace qxOpenApps::silverlight {

class XmlFile {
 public:
  // Loads the file synchronously; Loaded() is false when the parser's
  // module or document cannot be had, or the file cannot be loaded.
  explicit XmlFile(const qx::com::WString &path);
  ~XmlFile();
  XmlFile(const XmlFile &) = delete;
  XmlFile &operator=(const XmlFile &) = delete;

  bool Loaded() const { return loaded_; }
  // The whole document as XML text; empty when not loaded.
  qx::com::WString Xml() const;
  // The text of the attribute of each node the XPath expression selects, in
  // document order; the reading stops at the first node whose attribute
  // cannot be read.
  std::vector<qx::com::WString> AttributeTexts(const OLECHAR *query, const OLECHAR *attribute) const;

 private:
  HMODULE parser_ = nullptr;
  qx::com::ComPtr<IXMLDOMDocument2> document_;
  bool loaded_ = false;
};

}  // namespace qxOpenApps::silverlight
