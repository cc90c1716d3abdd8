// The words in which the browser side describes a page dialog: its kind, how
// the browser builds it and how its text fields are built. The two maps of
// names are built when the library loads and released when it unloads.
#pragma once
#include <windows.h>

#include "qxcom/wstring.h"

namespace qxCrPageDialogDescriptionUtils {

enum TDialogKind : LONG { dkAlert = 1, dkConfirm = 2, dkPrompt = 3, dkLogin = 4 };

enum TBrowserType : LONG {
  btUnassigned = 0,
  btBlocking = 1,
  btViewBased = 2,
  btViewBasedNewType = 3,
  btDirectPaint = 4,
};

enum TTextFieldType : LONG { tftUnassigned = 0, tftNativeTextFieldWin = 1, tftNativeTextfieldViews = 2 };

// At load and unload. Building answers FALSE when memory runs out.
BOOL BuildMaps() noexcept;
void ReleaseMaps() noexcept;

// The kind's name; E_UNEXPECTED and no name for a value of no kind.
[[nodiscard]] HRESULT GetDialogKindName(LONG kind, qx::com::WString &name);
// The names the maps hold; E_UNEXPECTED and no name for a value they do not
// hold, and for every value while they are not built.
[[nodiscard]] HRESULT GetBrowserTypeName(LONG type, qx::com::WString &name);
[[nodiscard]] HRESULT GetTextFieldTypeName(LONG type, qx::com::WString &name);

// Whether a dialog's information names the type (case-sensitive). A missing
// text is the empty one; a value without a name is named by no text.
bool InformationHasBrowserType(const qx::com::WString *information, LONG type);
bool InformationHasTextFieldType(const qx::com::WString *information, LONG type);

}  // namespace qxCrPageDialogDescriptionUtils
