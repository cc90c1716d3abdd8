#include "host/webnodes/browser_type.h"

#include "host/text/guid_text.h"
#include "qxcom/utf8.h"
#include "qxidentifiers.h"

namespace qx::host::webnodes {

const GUID &OpenAppTypeOf(engine::Flavour flavour) {
  switch (flavour) {
    case engine::Flavour::kChrome:
      return qx::contract::kChromeType;
    case engine::Flavour::kChromiumOpera:
    case engine::Flavour::kPrestoOpera:
      return qx::contract::kOperaType;
    case engine::Flavour::kSafari:
      break;
  }
  return qx::contract::kSafariType;
}

qx::com::WString ExtensionNameOf(engine::Flavour flavour) {
  return qx::com::FromUtf8(GuidText(OpenAppTypeOf(flavour)));
}

}  // namespace qx::host::webnodes
