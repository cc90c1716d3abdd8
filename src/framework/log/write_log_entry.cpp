/*
 * Sends an entry down one of two paths, chosen by a fresh FindTestLog lookup for each entry. With
 * a log, WriteToLog adds the object's syntax to the additional text and calls the log method for
 * the kind; the result of that call is dropped. Without one, ReportWithoutLog uses the message
 * alone and never names the tested object. An error entry therefore returns a failure only when
 * there is no log to hold it.
 */
#include "framework/log/write_log_entry.h"

#include "entry/services/host_service_cache.h"
#include "framework/log/syntax_text.h"
#include "framework/log/test_log_lookup.h"
#include "framework/log/tested_object_text.h"
#include "qxcom/bstr.h"
#include "qxcom/variant.h"

namespace qxOpenAppHook {

using qxOpenApps::HostService;
namespace {

using qx::com::Bstr;
using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;

constexpr LONG kEntryPriority = 300;
constexpr LONG kDefaultFolder = -1;

using LogOperation = HRESULT (STDMETHODCALLTYPE IqxLog::*)(VARIANT, VARIANT, LONG, VARIANT, VARIANT, LONG);

// The four log methods share one signature, so WriteToLog can prepare its arguments once and call
// through the pointer. An unknown kind gives null and nothing is written.
LogOperation OperationFor(LONG kind) {
  switch (kind) {
    case ekMessage:
      return &IqxLog::Message;
    case ekWarning:
      return &IqxLog::Warning;
    case ekError:
      return &IqxLog::Error;
    case ekAction:
      return &IqxLog::Action;
    default:
      return nullptr;
  }
}

HRESULT WriteToLog(IqxLog *log, IqxControlSyntax *testedObject, LONG kind, const WString &message,
                   WString additionalText) {
  // Only a leading '<' marks the text as HTML. This is settled before the object is appended,
  // because the line breaks depend on it.
  const bool html = !additionalText.empty() && additionalText.front() == u'<';
  if (testedObject) {
    SyntaxTexts texts = RenderSyntaxTexts(testedObject);
    AppendTestedObject(additionalText, html, texts.own, texts.full);
  }
  // The attributes are optional: if they cannot be created, the entry is still written without
  // them.
  ComPtr<IqxLogAttributes> attributes;
  if (SUCCEEDED(log->CreateAttributes(attributes.ReleaseAndGetAddressOf())) && attributes) {
    (void)attributes->PutPlainText(html ? VARIANT_FALSE : VARIANT_TRUE);
  }
  LogOperation operation = OperationFor(kind);
  if (!operation) return S_OK;
  Variant attributesValue;
  if (attributes) {
    // Setting the fields directly adds no reference, so Detach hands over the one held by the
    // pointer.
    attributesValue.vt = VT_UNKNOWN;
    attributesValue.punkVal = attributes.Detach();
  }
  Variant text = Variant::Text(message.c_str());
  Variant additional = Variant::Text(additionalText.c_str());
  (void)(log->*operation)(text, additional, kEntryPriority, attributesValue, Variant(), kDefaultFolder);
  return S_OK;
}

HRESULT ReportWithoutLog(LONG kind, WString message, const WString &additionalText) {
  if (!additionalText.empty()) message.append(OLESTR("\r\n")).append(additionalText);
  if (kind == ekMessage) {
    if (ComPtr<IqxMessages> messages = HostService<IqxMessages>()) {
      (void)messages->ShowMessage(Bstr(message).Get(), 0, nullptr);
    }
    return S_OK;
  }
  if (kind != ekError) return S_OK;
  ComPtr<ICreateErrorInfo> creator;
  ComPtr<IErrorInfo> errorInfo;
  // The description is set through ICreateErrorInfo, but SetErrorInfo takes the same object's
  // IErrorInfo. E_FAIL is returned even if this fails.
  if (SUCCEEDED(CreateErrorInfo(creator.ReleaseAndGetAddressOf())) &&
      SUCCEEDED(creator->SetDescription(Bstr(message).Get())) && SUCCEEDED(creator.As(&errorInfo))) {
    (void)SetErrorInfo(0, errorInfo.Get());
  }
  return E_FAIL;
}

}  // namespace

HRESULT WriteLogEntry(IqxControlSyntax *testedObject, LONG kind, const WString &message,
                      const WString &additionalText) {
  if (ComPtr<IqxLog> log = FindTestLog())
    return WriteToLog(log.Get(), testedObject, kind, message, additionalText);
  return ReportWithoutLog(kind, message, additionalText);
}

}  // namespace qxOpenAppHook
