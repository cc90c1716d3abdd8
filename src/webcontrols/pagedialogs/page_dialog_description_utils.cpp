/*
 * Turns dialog kinds, browser types and text-field types into names, and checks whether an
 * information text contains such a name. Kinds come from a fixed switch and can be looked up at
 * any time, while the two type lookups need the maps that BuildMaps() fills and ReleaseMaps()
 * drops. The lookups take no lock, so neither of those two may run while a lookup is in progress.
 */
#include "webcontrols/pagedialogs/page_dialog_description_utils.h"

#include <map>
#include <memory>
#include <new>

namespace qxCrPageDialogDescriptionUtils {
namespace {

using qx::com::WString;
using NameMap = std::map<LONG, WString>;

// Built under the loader's serialization and only read afterwards.
std::unique_ptr<NameMap> browserTypes;
std::unique_ptr<NameMap> textFieldTypes;

HRESULT NameIn(const std::unique_ptr<NameMap> &map, LONG value, WString &name) {
  // The map is null before BuildMaps() and after ReleaseMaps(). Both failures leave name as it
  // was.
  if (!map) return E_UNEXPECTED;
  const auto found = map->find(value);
  if (found == map->end()) return E_UNEXPECTED;
  name = found->second;
  return S_OK;
}

bool Names(const std::unique_ptr<NameMap> &map, const WString *information, LONG value) {
  WString name;
  // An unknown value has to stop here: its name would still be empty, and find() of an empty text
  // succeeds at position 0 in every string.
  if (FAILED(NameIn(map, value, name))) return false;
  const WString empty;
  // This is a substring test, so a text with "btViewBasedNewType" also matches the value
  // btViewBased.
  return (information ? *information : empty).find(name) != WString::npos;
}

}  // namespace

BOOL BuildMaps() noexcept {
  try {
    browserTypes = std::make_unique<NameMap>(NameMap{
        {btUnassigned, OLESTR("btUnassigned")},
        {btBlocking, OLESTR("btBlocking")},
        {btViewBased, OLESTR("btViewBased")},
        {btViewBasedNewType, OLESTR("btViewBasedNewType")},
        {btDirectPaint, OLESTR("btDirectPaint")},
    });
    textFieldTypes = std::make_unique<NameMap>(NameMap{
        {tftUnassigned, OLESTR("tftUnassigned")},
        {tftNativeTextFieldWin, OLESTR("tftNativeTextFieldWin")},
        {tftNativeTextfieldViews, OLESTR("tftNativeTextfieldViews")},
    });
    return TRUE;
  } catch (const std::bad_alloc &) {
    // The first map may already exist when memory runs out for the second; dropping both leaves
    // either two maps or none.
    ReleaseMaps();
    return FALSE;
  }
}

void ReleaseMaps() noexcept {
  browserTypes.reset();
  textFieldTypes.reset();
}

HRESULT GetDialogKindName(LONG kind, WString &name) {
  switch (kind) {
    case dkAlert:
      name = OLESTR("Alert");
      return S_OK;
    case dkConfirm:
      name = OLESTR("Confirm");
      return S_OK;
    case dkPrompt:
      name = OLESTR("Prompt");
      return S_OK;
    case dkLogin:
      name = OLESTR("Login");
      return S_OK;
    default:
      return E_UNEXPECTED;
  }
}

HRESULT GetBrowserTypeName(LONG type, WString &name) { return NameIn(browserTypes, type, name); }

HRESULT GetTextFieldTypeName(LONG type, WString &name) { return NameIn(textFieldTypes, type, name); }

bool InformationHasBrowserType(const WString *information, LONG type) {
  return Names(browserTypes, information, type);
}

bool InformationHasTextFieldType(const WString *information, LONG type) {
  return Names(textFieldTypes, information, type);
}

}  // namespace qxCrPageDialogDescriptionUtils
