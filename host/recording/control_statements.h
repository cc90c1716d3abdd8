// The host's own recorder component: it makes the statements of the items
// the library's web controls analyzer leaves to other components, a
// statement for each, on the item's object:
//
//   button, radio button press   ClickButton()
//   text box edit                SetText(text)
//   list box choice              SelectItem(item, true) on a list that takes
//                                one; MultiSelect("a;b") with the whole
//                                selection on one that takes several, a run
//                                of Control-presses making one statement
//   combo box choice             SelectItem(item)
//
// Items are named as the library's rule for recorded identifiers says.
#pragma once
#include "host_recorder_impl.h"
#include "qxcom/object.h"

namespace qx::host {

class ControlStatements
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxScriptGeneratorImpl<ControlStatements>> {
 public:
  HRESULT STDMETHODCALLTYPE GenerateStatements(IqxStatementFactory *factory,
                                               IqxRecordedItems *items) override;
};

}  // namespace qx::host
