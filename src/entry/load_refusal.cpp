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

// Why a type library file could not be loaded, as far as the file system and
// the loader's answer tell; the loader alone answers the same code for a
// missing file, a folder and a file that holds no type library.
WString TypeLibraryFailure(const WString &path, HRESULT result) {
  if (path.size() >= MAX_PATH) return OLESTR("its path is longer than MAX_PATH allows (259 characters)");
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    switch (GetLastError()) {
      case ERROR_FILE_NOT_FOUND:
        return OLESTR("the file is missing");
      case ERROR_PATH_NOT_FOUND:
        return OLESTR("its folder is missing");
      case ERROR_ACCESS_DENIED:
        return OLESTR("the file may not be read");
      default:
        return ResultText(result);
    }
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return OLESTR("it is a folder, not a file");
  if (result == TYPE_E_CANTLOADLIBRARY)
    return OLESTR("the file holds no type library, or may not be read (") + ResultText(result) + OLESTR(")");
  if (HRESULT_FACILITY(result) == FACILITY_DISPATCH)
    return OLESTR("the type library in the file is damaged (") + ResultText(result) + OLESTR(")");
  return ResultText(result);
}

}  // namespace

void ReportUnknownProductFolder(const WString &variableName) {
  SetThreadError(OLESTR("The product folder is not known: the environment variable ") + variableName +
                 OLESTR(" is not set, or its value does not fit a path of 259 characters."));
}

void ReportTypeLibraryNotLoaded(const WString &path, HRESULT result) {
  SetThreadError(OLESTR("The type library in \"") + path + OLESTR("\" cannot be loaded: ") +
                 TypeLibraryFailure(path, result));
}

}  // namespace qxOpenApps
