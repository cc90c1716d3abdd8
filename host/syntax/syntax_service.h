// The syntax service: creates syntax elements, renders a syntax object as the
// path a script writer sees under a rendering scheme, lists the schemes and
// tells the current one.
#pragma once
#include "host/callrecord/recorded_object.h"
#include "host/syntax/syntax_element.h"
#include "host_syntax_impl.h"
#include "qxcom/object.h"

namespace qx::host {

class SyntaxService : public qx::com::ComObject<qx::com::MultiThreaded, IqxSyntaxServiceImpl<SyntaxService>>,
                      public RecordedObject {
 public:
  explicit SyntaxService(std::shared_ptr<CallRecorder> recorder);

  qx::com::ComPtr<SyntaxElement> MakeElement(SyntaxStep step) const;
  // The all-zero scheme: the current context has none.
  void SetCurrentScheme(const GUID &scheme) noexcept { current_ = scheme; }

  // Class GUIDs: the element and syntax-object interfaces, both giving an
  // empty element.
  HRESULT STDMETHODCALLTYPE CreateObject(GUID classId, IUnknown **object) override;
  // The all-zero scheme renders in the default scheme.
  HRESULT STDMETHODCALLTYPE RenderText(GUID scheme, IqxSyntaxObject *syntax, BSTR *text) override;
  HRESULT STDMETHODCALLTYPE GetSchemeCount(LONG *count) override;
  HRESULT STDMETHODCALLTYPE GetSchemeId(LONG index, GUID *scheme) override;
  HRESULT STDMETHODCALLTYPE GetSchemeName(GUID scheme, BSTR *name) override;
  HRESULT STDMETHODCALLTYPE GetCurrentScheme(GUID *scheme) override;

 private:
  GUID current_;
};

}  // namespace qx::host
