/*
 * Carries a failure record across an automation boundary as plain text in an error object, and
 * rebuilds it on the other side. Encoding joins the kind word, message and details with line
 * breaks. Decoding splits at the first two breaks only, so details may contain breaks of their
 * own. Both directions use the same word table, so a word changed there changes what is written
 * and what is recognised.
 */
#include "framework/errors/error_description.h"

#include "qxcom/bstr.h"
#include "qxcom/com_ptr.h"
#include "qxcom/result.h"

namespace qxOpenAppHook {
namespace {

using qx::com::WString;
using qx::com::WStringView;

constexpr WStringView kLineBreak = OLESTR("\r\n");

struct KindWord {
  LONG kind;
  const OLECHAR *word;
};
constexpr KindWord kKindWords[] = {
    {ekMessage, OLESTR("Message")}, {ekWarning, OLESTR("Warning")}, {ekError, OLESTR("Error")}};

}  // namespace

HRESULT EncodeErrorDescription(const CqxInvokeException &record, IErrorInfo **errorInfo) {
  QX_RETURN_E_POINTER_IF_NULL(errorInfo);
  *errorInfo = nullptr;
  WString description;
  for (const KindWord &entry : kKindWords) {
    // A kind missing from the table leaves the first line empty; decoding then matches no word and
    // returns the whole text as an error message.
    if (entry.kind == record.Kind()) description = entry.word;
  }
  description.append(kLineBreak).append(record.Message()).append(kLineBreak).append(record.Details());

  qx::com::ComPtr<ICreateErrorInfo> creator;
  QX_RETURN_IF_FAILED(CreateErrorInfo(creator.ReleaseAndGetAddressOf()));
  qx::com::Bstr text(description);
  QX_RETURN_IF_FAILED(creator->SetDescription(text.Get()));
  return creator->QueryInterface(__uuidof(IErrorInfo), reinterpret_cast<void **>(errorInfo));
}

HRESULT SetAsThreadError(const CqxInvokeException &record, HRESULT result) {
  qx::com::ComPtr<IErrorInfo> errorInfo;
  // If the error object cannot be made or set, that failure replaces the caller's result, so the
  // result is returned only once the record is in place.
  QX_RETURN_IF_FAILED(EncodeErrorDescription(record, errorInfo.ReleaseAndGetAddressOf()));
  QX_RETURN_IF_FAILED(SetErrorInfo(0, errorInfo.Get()));
  return result;
}

CqxInvokeException DecodeErrorDescription(const WString &description) {
  const size_t firstBreak = description.find(kLineBreak);
  if (firstBreak == WString::npos) return CqxInvokeException(description, WString(), ekError);
  const WStringView word = WStringView(description).substr(0, firstBreak);
  for (const KindWord &entry : kKindWords) {
    if (word != entry.word) continue;
    const size_t messageStart = firstBreak + kLineBreak.size();
    const size_t secondBreak = description.find(kLineBreak, messageStart);
    if (secondBreak == WString::npos) {
      return CqxInvokeException(description.substr(messageStart), WString(), entry.kind);
    }
    // For "Error\r\nNo window\r\nID 7" the breaks are at 5 and 16, so the message is the 9
    // characters from 7 and the details start at 18.
    return CqxInvokeException(description.substr(messageStart, secondBreak - messageStart),
                              description.substr(secondBreak + kLineBreak.size()), entry.kind);
  }
  return CqxInvokeException(description, WString(), ekError);
}

CqxInvokeException DecodeThreadError(HRESULT failedResult, int location) {
  qx::com::ComPtr<IErrorInfo> errorInfo;
  qx::com::Bstr description;
  // GetErrorInfo answers S_FALSE, a success code, when the thread has no error object, hence the
  // comparison with S_OK instead of a FAILED test.
  if (GetErrorInfo(0, errorInfo.ReleaseAndGetAddressOf()) != S_OK || !errorInfo ||
      FAILED(errorInfo->GetDescription(description.Out()))) {
    return CqxBadHRInvokeException(failedResult, location);
  }
  return DecodeErrorDescription(description.Str());
}

}  // namespace qxOpenAppHook
