/*
 * Makes syntax elements and turns a chain of them into the text of a path. RenderText walks the
 * chain from its first step and joins the steps as the chosen scheme writes them. The scheme
 * queries read a fixed table; current_ is what GetCurrentScheme reports, and RenderText does not
 * consult it.
 */
#include "host/syntax/syntax_service.h"

#include "host/syntax/rendering_scheme.h"
#include "qxcom/bstr.h"
#include "qxcom/result.h"

namespace qx::host {

SyntaxService::SyntaxService(std::shared_ptr<CallRecorder> recorder)
    : RecordedObject(std::move(recorder), "Syntax"), current_(RenderingSchemes().front().id) {}

qx::com::ComPtr<SyntaxElement> SyntaxService::MakeElement(SyntaxStep step) const {
  return qx::com::MakeObject<SyntaxElement>(Recorder(), std::move(step));
}

HRESULT SyntaxService::CreateObject(GUID classId, IUnknown **object) {
  Record(11, classId);
  QX_RETURN_E_POINTER_IF_NULL(object);
  *object = nullptr;
  // Both ids lead to the same kind of element; for others the caller finds a null pointer beside
  // the error.
  if (classId != __uuidof(IqxSyntaxElement) && classId != __uuidof(IqxSyntaxObject))
    return REGDB_E_CLASSNOTREG;
  // The element starts with no name and no parent; Detach below passes its reference to the
  // caller, who must release it.
  auto element = MakeElement({});
  if (!element) return E_OUTOFMEMORY;
  *object = static_cast<IqxSyntaxElement *>(element.Detach());
  return S_OK;
}

HRESULT SyntaxService::RenderText(GUID scheme, IqxSyntaxObject *syntax, BSTR *text) {
  Record(16, scheme, syntax);
  QX_RETURN_E_POINTER_IF_NULL(text);
  *text = nullptr;
  const RenderingScheme *rendering = scheme == GUID_NULL ? &RenderingSchemes().front() : FindScheme(scheme);
  auto element = ImplementationOf<SyntaxElement>(syntax);
  if (!rendering || !element) return E_INVALIDARG;
  qx::com::WString path;
  for (const SyntaxElement *step : element->Path()) {
    // The dot waits until there is text before it: Browser("chrome") and Panel(0) give
    // Browser("chrome").Panel(0).
    if (!path.empty()) path += OLESTR(".");
    path += RenderStep(*rendering, step->Step());
  }
  return qx::com::Bstr(path).CopyTo(text);
}

HRESULT SyntaxService::GetSchemeCount(LONG *count) {
  Record(19);
  QX_RETURN_E_POINTER_IF_NULL(count);
  *count = static_cast<LONG>(RenderingSchemes().size());
  return S_OK;
}

HRESULT SyntaxService::GetSchemeId(LONG index, GUID *scheme) {
  Record(20, index);
  QX_RETURN_E_POINTER_IF_NULL(scheme);
  const auto schemes = RenderingSchemes();
  // With three schemes, 0 to 2 are valid; a bad index leaves the caller's GUID untouched.
  if (index < 0 || static_cast<size_t>(index) >= schemes.size()) return E_INVALIDARG;
  *scheme = schemes[index].id;
  return S_OK;
}

HRESULT SyntaxService::GetSchemeName(GUID scheme, BSTR *name) {
  Record(21, scheme);
  QX_RETURN_E_POINTER_IF_NULL(name);
  *name = nullptr;
  const RenderingScheme *found = FindScheme(scheme);
  // There is no default here: unlike RenderText, this refuses the all-zero id.
  if (!found) return E_INVALIDARG;
  *name = SysAllocString(found->name);
  return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT SyntaxService::GetCurrentScheme(GUID *scheme) {
  Record(22);
  QX_RETURN_E_POINTER_IF_NULL(scheme);
  *scheme = current_;
  // S_FALSE passes SUCCEEDED, so a caller must compare with S_OK to notice that no scheme is
  // current.
  return current_ == GUID_NULL ? S_FALSE : S_OK;
}

}  // namespace qx::host
