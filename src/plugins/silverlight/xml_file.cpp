/*
 * Reads an XML file through a parser module that it loads itself, and answers queries on the
 * resulting document. The constructor goes from module to document to settings to load and stops
 * at the first step that fails, which leaves loaded_ false. Both readers test that flag before
 * they touch the document, so a failed load shows up as an empty result.
 */
#include "plugins/silverlight/xml_file.h"

#include <oleauto.h>

#include "qxcom/bstr.h"
#include "qxcom/variant.h"

namespace qxOpenApps::silverlight {
namespace {

using qx::com::Bstr;
using qx::com::ComPtr;

// {88D969C0-F192-11D4-A65F-0040963251E5}, the version 4.0 document.
constexpr CLSID kDocument40 = {0x88D969C0, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};

// The class object comes straight from the module's exported entry point. The document returned
// runs code inside that module, so the module must stay loaded for as long as the document lives.
ComPtr<IXMLDOMDocument2> CreateDocument(HMODULE parser) {
  auto getClassObject = reinterpret_cast<LPFNGETCLASSOBJECT>(
      reinterpret_cast<void *>(GetProcAddress(parser, "DllGetClassObject")));
  if (!getClassObject) return nullptr;
  ComPtr<IClassFactory> factory;
  if (FAILED(getClassObject(kDocument40, __uuidof(IClassFactory),
                            reinterpret_cast<void **>(factory.ReleaseAndGetAddressOf()))) ||
      !factory) {
    return nullptr;
  }
  ComPtr<IXMLDOMDocument2> document;
  if (FAILED(factory->CreateInstance(nullptr, __uuidof(IXMLDOMDocument2),
                                     reinterpret_cast<void **>(document.ReleaseAndGetAddressOf())))) {
    return nullptr;
  }
  return document;
}

// A null BSTR means an empty string, so a literal takes its place and the constructor gets a valid
// pointer with length 0.
qx::com::WString TextOf(const Bstr &text) {
  return qx::com::WString(text.Get() ? text.Get() : OLESTR(""), text.Length());
}

}  // namespace

XmlFile::XmlFile(const qx::com::WString &path) {
  parser_ = LoadLibraryW(OLESTR("msxml4.dll"));
  if (!parser_) return;
  document_ = CreateDocument(parser_);
  if (!document_) return;
  // Nothing outside the file is read: not its document type, not its
  // external entities. Any setting that cannot be made stops the load.
  if (FAILED(document_->put_async(VARIANT_FALSE)) || FAILED(document_->put_resolveExternals(VARIANT_FALSE)) ||
      FAILED(document_->put_validateOnParse(VARIANT_FALSE))) {
    return;
  }
  VARIANT_BOOL loaded = VARIANT_FALSE;
  const qx::com::Variant source = qx::com::Variant::Text(path.c_str());
  // A file that does not parse can make load return S_FALSE, which counts as success, so the flag
  // is tested too.
  loaded_ = SUCCEEDED(document_->load(source, &loaded)) && loaded != VARIANT_FALSE;
}

XmlFile::~XmlFile() {
  // Members are destroyed after this body, which would release the document once its code is
  // unloaded; hence the explicit release first.
  document_.Reset();
  if (parser_) FreeLibrary(parser_);
}

qx::com::WString XmlFile::Xml() const {
  Bstr xml;
  if (!loaded_ || FAILED(document_->get_xml(xml.Out()))) return {};
  return TextOf(xml);
}

std::vector<qx::com::WString> XmlFile::AttributeTexts(const OLECHAR *query, const OLECHAR *attribute) const {
  std::vector<qx::com::WString> texts;
  ComPtr<IXMLDOMNodeList> nodes;
  const Bstr queryText(query);
  if (!loaded_ || FAILED(document_->selectNodes(queryText.Get(), nodes.ReleaseAndGetAddressOf())) || !nodes)
    return texts;
  LONG count = 0;
  if (FAILED(nodes->get_length(&count))) return texts;
  const Bstr name(attribute);
  for (LONG index = 0; index < count; ++index) {
    ComPtr<IXMLDOMNode> node;
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    ComPtr<IXMLDOMNode> value;
    Bstr text;
    // Compared with S_OK because a missing attribute is reported as S_FALSE. If the second of
    // three nodes lacks it, the result holds the first text alone.
    if (nodes->get_item(index, node.ReleaseAndGetAddressOf()) != S_OK || !node ||
        node->get_attributes(attributes.ReleaseAndGetAddressOf()) != S_OK || !attributes ||
        attributes->getNamedItem(name.Get(), value.ReleaseAndGetAddressOf()) != S_OK || !value ||
        FAILED(value->get_text(text.Out()))) {
      break;
    }
    texts.push_back(TextOf(text));
  }
  return texts;
}

}  // namespace qxOpenApps::silverlight
