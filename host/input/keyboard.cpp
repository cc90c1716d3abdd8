/*
 * Records the raw key text first, then parses it and hands the strokes to the delivery.
 */
#include "host/input/keyboard.h"

#include "host/input/key_syntax.h"
#include "host/text/bstr_text.h"

namespace qx::host {

HRESULT HostKeyboard::SendKeys(BSTR keys) {
  Record(16, keys);
  delivery_->Keys(ParseKeyText(TextOf(keys)));
  return S_OK;
}

}  // namespace qx::host
