// The base of the page dialogs' test objects: it finds the dialog's object
// and, among the dialog node's children, its text boxes, every time anew.
// The browser's open-application type names the objects of the dialog and
// of its children.
#pragma once
#include "framework/extender/ctrl_extender.h"

namespace qxOpenAppHook {

class CqxCrPageDialogExtender : public CqxOpenAppCtrlExtender {
 public:
  // The dialog node's object of the browser's type.
  CqxDispDriver GetDialogObject();
  // The first direct child whose object has that "ObjectType" and
  // "ObjectIdentifier" (compared exactly); empty when none has.
  qx::com::ComPtr<IqxNode> FindChildObject(const OLECHAR *objectType, const OLECHAR *identifier);

 protected:
  explicit CqxCrPageDialogExtender(const GUID &browserType) noexcept : browserType_(browserType) {}

  // The bodies of the members: a getter answers a text of the dialog's
  // object; a setter writes the text to "Text" of the named text box, and
  // answers E_FAIL, silently and at once, when there is no such box. The
  // text is handed on as it came, so that no copy of it lingers.
  HRESULT ReadDialogText(const OLECHAR *member, BSTR *text);
  HRESULT WriteTextBox(const OLECHAR *identifier, BSTR text);

 private:
  const GUID browserType_;
};

}  // namespace qxOpenAppHook
