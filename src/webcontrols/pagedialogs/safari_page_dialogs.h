// The test objects of Safari's prompt and login dialogs: those of Chrome,
// reading the dialog and its text boxes under the Safari type.
#pragma once
#include "qxidentifiers.h"
#include "webcontrols/pagedialogs/auth_dialog_extender.h"
#include "webcontrols/pagedialogs/prompt_dialog_extender.h"

namespace qxOpenAppHook {

class CqxSafariControlPageDialogBase : public CqxCrPageDialogExtender {
 protected:
  CqxSafariControlPageDialogBase() noexcept : CqxCrPageDialogExtender(qx::contract::kSafariType) {}
};

class CqxSafariControlPageDialogPrompt : public CqxPromptDialogMembers<CqxSafariControlPageDialogBase> {};

class CqxSafariControlPageDialogAuth : public CqxAuthDialogMembers<CqxSafariControlPageDialogBase> {};

}  // namespace qxOpenAppHook
