/*
 * Records each message call and appends its two texts and flag to the shown list.
 */
#include "host/messages/message_display.h"

#include "host/text/bstr_text.h"

namespace qx::host {

HRESULT MessageDisplay::ShowMessage(BSTR text, LONG flag, BSTR secondText) {
  Record(25, text, flag, secondText);
  shown_.push_back({TextOf(text), flag, TextOf(secondText)});
  return S_OK;
}

}  // namespace qx::host
