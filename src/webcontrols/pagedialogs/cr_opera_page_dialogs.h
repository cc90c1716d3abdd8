// The test objects of Chromium-based Opera's prompt and login dialogs: those
// of Chrome, reading the dialog and its children under the Opera type.
#pragma once
#include "qxidentifiers.h"
#include "webcontrols/pagedialogs/auth_dialog_extender.h"
#include "webcontrols/pagedialogs/prompt_dialog_extender.h"

namespace qxOpenAppHook {

class CqxCrOperaPageDialogExtender : public CqxCrPageDialogExtender {
 protected:
  CqxCrOperaPageDialogExtender() noexcept : CqxCrPageDialogExtender(qx::contract::kOperaType) {}
};

class CqxCrOperaPromptDialogExtender : public CqxPromptDialogMembers<CqxCrOperaPageDialogExtender> {};

class CqxCrOperaAuthDialogExtender : public CqxAuthDialogMembers<CqxCrOperaPageDialogExtender> {};

}  // namespace qxOpenAppHook
