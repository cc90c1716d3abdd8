#include "host/script/member_call.h"

#include <cstdio>
#include <optional>

#include "host/script/call_site.h"
#include "host/script/failure_record.h"
#include "host/script/native_call.h"
#include "host/script/runtime.h"
#include "host/script/session.h"
#include "host/script/value_bridge.h"
#include "host/text/bstr_text.h"
#include "qxcom/bstr.h"
#include "qxcom/com_ptr.h"
#include "qxcom/utf8.h"

namespace qx::host::script {
namespace {

std::string CodeText(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
  return text;
}

// What a failed call says about itself, as one line for the script's end.
std::string Reason(CallOutcome &outcome) {
  const HRESULT hr = outcome.result;
  switch (hr) {
    case DISP_E_BADPARAMCOUNT:
      return "the number of arguments is wrong";
    case DISP_E_TYPEMISMATCH:
      return "argument " + std::to_string(outcome.argumentError + 1) +
             " (counted from the last) has a type the member does not take";
    case DISP_E_PARAMNOTOPTIONAL:
      return "an argument is missing";
    case DISP_E_MEMBERNOTFOUND:
      return "the member cannot be called that way";
    case RPC_E_DISCONNECTED:
      return "the object is gone (its page was unloaded, or it left the page)";
    default:
      break;
  }
  qx::com::WString description;
  if (hr == DISP_E_EXCEPTION) {
    description = TextOf(outcome.exception.bstrDescription);
  } else {
    qx::com::ComPtr<IErrorInfo> info;
    qx::com::Bstr text;
    if (GetErrorInfo(0, info.ReleaseAndGetAddressOf()) == S_OK && info &&
        SUCCEEDED(info->GetDescription(text.Out())))
      description = TextOf(text.Get());
  }
  if (description.empty()) return "it answered " + CodeText(hr);
  const FailureRecord record = DecodeFailureRecord(description);
  std::string reason = qx::com::ToUtf8(record.message);
  if (!record.details.empty()) reason += " (" + qx::com::ToUtf8(record.details) + ")";
  const HRESULT code = hr == DISP_E_EXCEPTION && outcome.exception.scode ? outcome.exception.scode : hr;
  return reason + " [" + CodeText(code) + "]";
}

// The failure a test object recorded for the host to log: in the exception
// record when the call came through the standard invocation, else in the
// thread's error object.
std::optional<FailureRecord> RecordedFailure(CallOutcome &outcome) {
  // A server may put off filling in the record. This has to happen before scode and description
  // are read, here and later in Reason, which relies on this function having run.
  if (outcome.result == DISP_E_EXCEPTION && outcome.exception.pfnDeferredFillIn)
    (void)outcome.exception.pfnDeferredFillIn(&outcome.exception);
  if (outcome.result == DISP_E_EXCEPTION && outcome.exception.scode == kFailureRecorded)
    return DecodeFailureRecord(TextOf(outcome.exception.bstrDescription));
  // Returning before GetErrorInfo leaves the error object in place for Reason.
  if (outcome.result != kFailureRecorded) return std::nullopt;
  qx::com::ComPtr<IErrorInfo> info;
  qx::com::Bstr text;
  if (GetErrorInfo(0, info.ReleaseAndGetAddressOf()) == S_OK && info) (void)info->GetDescription(text.Out());
  return DecodeFailureRecord(TextOf(text.Get()));
}

}  // namespace

void CallMember(duk_context *context, IDispatch *object, DISPID id, WORD flags,
                std::vector<qx::com::Variant> &arguments, CallOutcome &outcome) {
  // DISPPARAMS holds the last argument first.
  std::vector<VARIANT> reversed;
  reversed.reserve(arguments.size());
  for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) reversed.push_back(*it);
  DISPID putId = DISPID_PROPERTYPUT;
  const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
  DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), put ? &putId : nullptr,
                    static_cast<UINT>(reversed.size()), put ? 1u : 0u};
  (void)SetErrorInfo(0, nullptr);
  Session *session = RuntimeOf(context).session;
  std::optional<DialogWatch::CallRunning> running;
  if (session) running.emplace(session->Dialogs());
  outcome.result =
      object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, put ? nullptr : outcome.value.Out(),
                     &outcome.exception, &outcome.argumentError);
}

void SettleCall(duk_context *context, CallOutcome &outcome, const std::string &member,
                const std::string &path, IUnknown *object) {
  const CallSite site = CurrentCallSite(context);
  Journal &journal = SessionOf(context).GetJournal();
  journal.Take(site, path, object);
  if (SUCCEEDED(outcome.result)) {
    if (auto failure = PushValue(context, outcome.value, path + "." + member))
      throw ScriptError("The result of " + member + " cannot be given to the script: " + *failure + ".");
    return;
  }
  if (auto record = RecordedFailure(outcome)) {
    journal.Write(record->kind, record->message, record->details, site, path, object);
    duk_push_undefined(context);
    return;
  }
  throw CallFailure("The call of " + member + " on " + path + " failed: " + Reason(outcome) + ".");
}

}  // namespace qx::host::script
