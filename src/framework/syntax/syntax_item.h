// The base of every test object: its error mode and action-logging switch
// (IqxCtrlBase) and the two syntax forms that name it in a script
// (IqxControlSyntax).
#pragma once
#include "host_syntax.h"
#include "qxcom/com_ptr.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"
#include "qxcontrolbase.h"

namespace qxOpenAppHook {

enum SyntaxForm : int { sfFull = 0, sfOwn = 1 };

class CqxSyntaxItem : public qx::com::ComObject<qx::com::MultiThreaded, IqxCtrlBase, IqxControlSyntax> {
 public:
  // IqxCtrlBase: values are stored as given.
  HRESULT STDMETHODCALLTYPE get_ErrorMode(LONG *mode) override;
  HRESULT STDMETHODCALLTYPE put_ErrorMode(LONG mode) override;
  HRESULT STDMETHODCALLTYPE get_LogActions(LONG *logActions) override;
  HRESULT STDMETHODCALLTYPE put_LogActions(LONG logActions) override;

  // IqxControlSyntax: a counted copy of the form, empty while unbuilt.
  HRESULT STDMETHODCALLTYPE GetFullSyntax(IUnknown **syntax) override;
  HRESULT STDMETHODCALLTYPE GetOwnSyntax(IUnknown **syntax) override;

  virtual qx::com::ComPtr<IqxSyntaxObject> GetSyntax(int form) = 0;

 protected:
  CqxSyntaxItem() = default;

  // An action entry in the test log naming this object, while LogActions is 1.
  void LogAction(const qx::com::WString &text, const qx::com::WString &additionalText);

 private:
  LONG errorMode_ = 1;
  LONG logActions_ = 1;
};

}  // namespace qxOpenAppHook
