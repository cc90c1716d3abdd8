#include "entry/load_refusal.h"

#include <oleauto.h>

#include <cstdio>

#include "qxcom/bstr.h"
#include "qxcom/com_ptr.h"

namespace qxOpenApps {
namespace {

using qx::com::WString;

void SetThreadError(const WString &description) {
  qx::com::ComPtr<ICreateErrorInfo> creator;
  if (FAILED(CreateErrorInfo(creator.ReleaseAndGetAddressOf()))) return;
  (void)creator->SetSource(qx::com::Bstr(OLESTR("qxOpenAppsWeb.pls")).Get());
  (void)creator->SetDescription(qx::com::Bstr(description).Get());
  qx::com::ComPtr<IErrorInfo> error;
  if (SUCCEEDED(creator.As(&error))) (void)SetErrorInfo(0, error.Get());
}

// The system's text of a result, without its closing line break, or the
// number when the system has none.
WString ResultText(HRESULT result) {
  WCHAR text[512] = {};
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                static_cast<DWORD>(result), 0, text, static_cast<DWORD>(std::size(text)), nullptr);
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' || text[length - 1] == ' ')) --length;
  if (length > 0) return WString(text, length);
  char number[16];
  std::snprintf(number, sizeof number, "0x%08X", static_cast<unsigned>(result));
  return WString(number, number + std::char_traits<char>::length(number));
}

}  // namespace

void ReportUnknownProductFolder(const WString &variableName) {
  SetThreadError(OLESTR("The product folder is not known: the environment variable ") + variableName +
                 OLESTR(" is not set, or its value does not fit a path of 259 characters."));
}

void ReportTypeLibraryNotLoaded(const WString &path, HRESULT result) {
  SetThreadError(OLESTR("The type library in \"") + path + OLESTR("\" cannot be loaded: ") + ResultText(result));
}

}  // namespace qxOpenApps
