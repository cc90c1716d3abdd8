// The objects of a page dialog's nodes. The dialog node's object answers
// "ObjectType" ("Alert", "Confirm", "Prompt", "Login"), "GetInformation"
// (the kind and how the browser builds the dialog and its text fields, as
// "Prompt, btViewBased, tftNativeTextfieldViews"), "Message", "Value" and
// "UserName". Each text box of the dialog is a child node whose object
// answers "ObjectType" ("TextBox") and "ObjectIdentifier" ("Value",
// "UserName", "Password"), with a text object of the host's text box type
// whose "Text" is written into the dialog. A password is written, never
// read back, and the record of calls holds no trace of it.
#pragma once
#include <memory>
#include <vector>

#include "host/engine/page_dialog.h"
#include "host/webnodes/late_bound_object.h"
#include "host/webnodes/page_link.h"

namespace qx::host::webnodes {

// How a browser builds its dialogs, by the values the browser side reports:
// browser types 0 "btUnassigned" to 4 "btDirectPaint", text-field types
// 0 "tftUnassigned" to 2 "tftNativeTextfieldViews".
struct DialogStyle {
  int browserType = 2;
  int textFieldType = 2;
};

enum class DialogField { kValue, kUserName, kPassword };

// The text boxes of a dialog of that kind, in the order of their nodes.
std::vector<DialogField> FieldsOf(engine::DialogKind kind);
const OLECHAR *KindName(engine::DialogKind kind);
const OLECHAR *FieldName(DialogField field);
qx::com::WString DialogInformation(engine::DialogKind kind, const DialogStyle &style);

class DialogObject : public LateBoundObject {
 public:
  DialogObject(std::shared_ptr<CallRecorder> recorder, std::string nodeName, std::shared_ptr<PageLink> page,
               unsigned dialog, DialogStyle style);

 protected:
  HRESULT Get(DISPID member, qx::com::Variant &value) override;
  HRESULT Call(DISPID member, const std::vector<LONG> &arguments, qx::com::Variant &value) override;

 private:
  std::shared_ptr<PageLink> page_;
  const unsigned dialog_;
  const DialogStyle style_;
};

class DialogTextBox : public LateBoundObject {
 public:
  DialogTextBox(std::shared_ptr<CallRecorder> recorder, std::string nodeName, DialogField field);

 protected:
  HRESULT Get(DISPID member, qx::com::Variant &value) override;

 private:
  const DialogField field_;
};

class DialogText : public LateBoundObject {
 public:
  DialogText(std::shared_ptr<CallRecorder> recorder, std::string nodeName, std::shared_ptr<PageLink> page,
             unsigned dialog, DialogField field);

 protected:
  HRESULT Get(DISPID member, qx::com::Variant &value) override;
  HRESULT Put(DISPID member, const VARIANT &value) override;
  bool IsSecret(DISPID) const override { return field_ == DialogField::kPassword; }

 private:
  std::shared_ptr<PageLink> page_;
  const unsigned dialog_;
  const DialogField field_;
};

}  // namespace qx::host::webnodes
