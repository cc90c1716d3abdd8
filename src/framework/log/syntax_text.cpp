/*
 * Asks the host's syntax service to turn an object's full and own syntax into text.
 * RenderSyntaxTexts settles on one scheme first, so both texts are written in the same style, then
 * fetches each form and hands it to Render. Failures are not reported to the caller; the text
 * concerned just stays empty.
 */
#include "framework/log/syntax_text.h"

#include "entry/services/host_service_cache.h"
#include "framework/options/host_option_values.h"
#include "qxcom/bstr.h"
#include "qxidentifiers.h"
#include "qxcom/query.h"

namespace qxOpenAppHook {

using qxOpenApps::HostService;
namespace {

using qx::com::Bstr;
using qx::com::ComPtr;
using qx::com::WString;

// Names must match exactly. A scheme whose id or name cannot be read is skipped, and GUID_NULL
// means that no scheme matched.
GUID SchemeByName(IqxSyntaxService *syntax, const WString &wanted) {
  LONG count = 0;
  if (FAILED(syntax->GetSchemeCount(&count))) return GUID_NULL;
  for (LONG index = 0; index < count; ++index) {
    GUID scheme = GUID_NULL;
    Bstr name;
    if (SUCCEEDED(syntax->GetSchemeId(index, &scheme)) &&
        SUCCEEDED(syntax->GetSchemeName(scheme, name.Out())) && name.Str() == wanted) {
      return scheme;
    }
  }
  return GUID_NULL;
}

// A failed call and a null id are treated alike: both fall back to the scheme named by the
// default-scheme option.
GUID CurrentScheme(IqxSyntaxService *syntax) {
  GUID scheme = GUID_NULL;
  if (SUCCEEDED(syntax->GetCurrentScheme(&scheme)) && scheme != GUID_NULL) return scheme;
  return SchemeByName(syntax, ReadStringOption(qx::contract::kDefaultSchemeOption));
}

WString Render(IqxSyntaxService *syntax, REFGUID scheme, IUnknown *form) {
  ComPtr<IqxSyntaxObject> object = qx::com::TryQuery<IqxSyntaxObject>(form);
  Bstr text;
  if (!object || FAILED(syntax->RenderText(scheme, object.Get(), text.Out()))) return WString();
  return text.Str();
}

}  // namespace

SyntaxTexts RenderSyntaxTexts(IqxControlSyntax *object) {
  SyntaxTexts texts;
  ComPtr<IqxSyntaxService> syntax = HostService<IqxSyntaxService>();
  if (!object || !syntax) return texts;
  const GUID scheme = CurrentScheme(syntax.Get());
  ComPtr<IUnknown> full, own;
  // The forms are fetched independently, so a failure of the full syntax still leaves the own
  // syntax to be rendered.
  if (SUCCEEDED(object->GetFullSyntax(full.ReleaseAndGetAddressOf())))
    texts.full = Render(syntax.Get(), scheme, full.Get());
  if (SUCCEEDED(object->GetOwnSyntax(own.ReleaseAndGetAddressOf())))
    texts.own = Render(syntax.Get(), scheme, own.Get());
  return texts;
}

}  // namespace qxOpenAppHook
