// A page dialog as the browser side describes it in its information text:
// the kind's name, then the type text, each part after the first following
// ", ". Alerts and confirmations name the browser type; prompts and login
// dialogs the browser type and the text-field type.
#pragma once
#include "webcontrols/pagedialogs/page_dialog_description_utils.h"

namespace qxCrPageDialogDescriptionUtils {

class CPageDialogDescription {
 public:
  explicit CPageDialogDescription(LONG browserType) noexcept : browserType_(browserType) {}
  virtual ~CPageDialogDescription() = default;
  virtual LONG GetKind() const = 0;
  virtual qx::com::WString GetTypeText() const = 0;

  LONG BrowserType() const noexcept { return browserType_; }

 private:
  LONG browserType_;
};

// The kind's name and the type text joined by ", "; an empty part leaves
// the other alone.
qx::com::WString DescriptionText(const CPageDialogDescription &description);

// The dialogs without text fields.
class CPlainDialogDescription : public CPageDialogDescription {
 public:
  using CPageDialogDescription::CPageDialogDescription;
  qx::com::WString GetTypeText() const override;
};

class CAlertDialogDescription : public CPlainDialogDescription {
 public:
  using CPlainDialogDescription::CPlainDialogDescription;
  LONG GetKind() const override { return dkAlert; }
};

class CConfirmDialogDescription : public CPlainDialogDescription {
 public:
  using CPlainDialogDescription::CPlainDialogDescription;
  LONG GetKind() const override { return dkConfirm; }
};

// The dialogs with text fields.
class CTextFieldDialogDescription : public CPageDialogDescription {
 public:
  CTextFieldDialogDescription(LONG browserType, LONG textFieldType) noexcept
      : CPageDialogDescription(browserType), textFieldType_(textFieldType) {}
  qx::com::WString GetTypeText() const override;

  LONG TextFieldType() const noexcept { return textFieldType_; }

 private:
  LONG textFieldType_;
};

class CPromptDialogDescription : public CTextFieldDialogDescription {
 public:
  using CTextFieldDialogDescription::CTextFieldDialogDescription;
  LONG GetKind() const override { return dkPrompt; }
};

class CAuthDialogDescription : public CTextFieldDialogDescription {
 public:
  using CTextFieldDialogDescription::CTextFieldDialogDescription;
  LONG GetKind() const override { return dkLogin; }
};

}  // namespace qxCrPageDialogDescriptionUtils
