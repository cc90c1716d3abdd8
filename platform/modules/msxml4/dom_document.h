// The document class of the model: loads a local file synchronously and
// never resolves or fetches anything outside it. Asked to resolve external
// references or to validate, which it cannot, it refuses a document that
// declares a document type rather than answer it half read.
#pragma once
#include "dom_slots.h"

namespace qx::msxml {

class Document
    : public qx::com::ComObject<qx::com::MultiThreaded, Entry<NodeSlots<IXMLDOMDocument2>, IXMLDOMDocument2,
                                                              IXMLDOMDocument, IXMLDOMNode, IDispatch>> {
 public:
  Document();

  HRESULT STDMETHODCALLTYPE get_doctype(IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_implementation(IDispatch **) override { return E_NOTIMPL; }
  // Before the first load, or after a failed one, the tree is empty: the caller then gets S_FALSE
  // and a null element, which SUCCEEDED alone does not reveal.
  HRESULT STDMETHODCALLTYPE get_documentElement(IXMLDOMNode **element) override;
  HRESULT STDMETHODCALLTYPE putref_documentElement(IXMLDOMNode *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE createElement(BSTR, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE createDocumentFragment(IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE createTextNode(BSTR, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE createComment(BSTR, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE createCDATASection(BSTR, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE createProcessingInstruction(BSTR, BSTR, IXMLDOMNode **) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE createAttribute(BSTR, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE createEntityReference(BSTR, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE getElementsByTagName(BSTR, IXMLDOMNodeList **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE createNode(VARIANT, BSTR, BSTR, IXMLDOMNode **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE nodeFromID(BSTR, IXMLDOMNode **) override { return E_NOTIMPL; }
  // A local file named by a text; S_FALSE and an empty document when it
  // cannot be read or parsed. With async on the load is only begun: no
  // message loop runs here to finish it, so the document stays empty and
  // loading; a caller that wants the file at once switches async off.
  HRESULT STDMETHODCALLTYPE load(VARIANT source, VARIANT_BOOL *loaded) override;
  // Answers 4 even when nothing has been loaded or the last load failed, so it can't serve as a
  // sign of success.
  HRESULT STDMETHODCALLTYPE get_readyState(LONG *state) override;
  HRESULT STDMETHODCALLTYPE get_parseError(IXMLDOMParseError **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_url(BSTR *) override { return E_NOTIMPL; }
  // The flag is only stored and read back; load never looks at it and has finished by the time it
  // returns, whatever the value.
  HRESULT STDMETHODCALLTYPE get_async(VARIANT_BOOL *isAsync) override { return Get(async_, isAsync); }
  HRESULT STDMETHODCALLTYPE put_async(VARIANT_BOOL isAsync) override { return Put(&async_, isAsync); }
  HRESULT STDMETHODCALLTYPE abort() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE loadXML(BSTR, VARIANT_BOOL *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE save(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_validateOnParse(VARIANT_BOOL *on) override { return Get(validate_, on); }
  // Takes effect at the next load and does not touch a tree already parsed. While it is on, any
  // document type makes load fail, so a caller who expects one must switch it off first.
  HRESULT STDMETHODCALLTYPE put_validateOnParse(VARIANT_BOOL on) override { return Put(&validate_, on); }
  HRESULT STDMETHODCALLTYPE get_resolveExternals(VARIANT_BOOL *on) override { return Get(resolve_, on); }
  // Matters for documents with a document type once validation is off: load then refuses only
  // those whose type mentions SYSTEM or PUBLIC. One with purely internal declarations still loads.
  HRESULT STDMETHODCALLTYPE put_resolveExternals(VARIANT_BOOL on) override { return Put(&resolve_, on); }
  HRESULT STDMETHODCALLTYPE get_preserveWhiteSpace(VARIANT_BOOL *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_preserveWhiteSpace(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_onreadystatechange(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_ondataavailable(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_ontransformnode(VARIANT) override { return E_NOTIMPL; }

  HRESULT STDMETHODCALLTYPE get_namespaces(IDispatch **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_schemas(VARIANT *) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE putref_schemas(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE validate(IXMLDOMParseError **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE setProperty(BSTR, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE getProperty(BSTR, VARIANT *) override { return E_NOTIMPL; }

 protected:
  // Describes the document node itself, not the root element, which get_documentElement finds.
  NodeRef Ref() const override;

 private:
  // Shared by the flag properties. Put takes any nonzero value as true and Get answers
  // VARIANT_TRUE, so a caller who puts 1 reads back -1.
  static HRESULT Get(bool value, VARIANT_BOOL *out);
  static HRESULT Put(bool *value, VARIANT_BOOL in);

  std::shared_ptr<pugi::xml_document> document_;
  bool loading_ = false;
  // The defaults of version 4.0.
  bool async_ = true;
  bool validate_ = true;
  bool resolve_ = true;
};

}  // namespace qx::msxml
