#include "framework/log/syntax_text.h"

#include "entry/services/host_service_cache.h"
#include "framework/options/host_option_values.h"
#include "qxcom/bstr.h"

namespace qxOpenAppHook {

using qxOpenApps::HostServiceCache;
namespace {

using qx::com::Bstr;
using qx::com::ComPtr;
using qx::com::WString;

// {63CE614F-7E70-45FF-8635-E9A86B0F7750}: the scheme name used when the host's
// current context has no scheme.
constexpr GUID kDefaultSchemeOption = {
    0x63CE614F, 0x7E70, 0x45FF, {0x86, 0x35, 0xE9, 0xA8, 0x6B, 0x0F, 0x77, 0x50}};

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

GUID CurrentScheme(IqxSyntaxService *syntax) {
  GUID scheme = GUID_NULL;
  if (SUCCEEDED(syntax->GetCurrentScheme(&scheme)) && scheme != GUID_NULL) return scheme;
  return SchemeByName(syntax, ReadStringOption(kDefaultSchemeOption));
}

WString Render(IqxSyntaxService *syntax, REFGUID scheme, IUnknown *form) {
  ComPtr<IqxSyntaxObject> object = ComPtr<IUnknown>(form).Query<IqxSyntaxObject>();
  Bstr text;
  if (!object || FAILED(syntax->RenderText(scheme, object.Get(), text.Out()))) return WString();
  return text.Str();
}

}  // namespace

SyntaxTexts RenderSyntaxTexts(IqxControlSyntax *object) {
  SyntaxTexts texts;
  HostServiceCache *cache = HostServiceCache::Current();
  ComPtr<IqxSyntaxService> syntax = cache ? cache->Syntax() : nullptr;
  if (!object || !syntax) return texts;
  const GUID scheme = CurrentScheme(syntax.Get());
  ComPtr<IUnknown> full, own;
  if (SUCCEEDED(object->GetFullSyntax(full.ReleaseAndGetAddressOf())))
    texts.full = Render(syntax.Get(), scheme, full.Get());
  if (SUCCEEDED(object->GetOwnSyntax(own.ReleaseAndGetAddressOf())))
    texts.own = Render(syntax.Get(), scheme, own.Get());
  return texts;
}

}  // namespace qxOpenAppHook
