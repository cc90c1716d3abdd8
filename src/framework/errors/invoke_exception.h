// The two failure records that test objects throw; only the outermost dispatch
// member turns them into a result (ReportInvokeError).
#pragma once
#include <oaidl.h>

#include "qxcom/wstring.h"
#include "qxcontract.h"

namespace qxOpenAppHook {

// Kinds of test-log entries; failure records use the first three.
using EntryKind = TLogEntryKind;

class CqxInvokeException {
 public:
  CqxInvokeException() = default;
  CqxInvokeException(qx::com::WString message, qx::com::WString details, LONG kind);
  virtual ~CqxInvokeException() = default;

  const qx::com::WString &Message() const noexcept { return message_; }
  const qx::com::WString &Details() const noexcept { return details_; }
  LONG Kind() const noexcept { return kind_; }

 private:
  qx::com::WString message_;
  qx::com::WString details_;
  LONG kind_ = ekError;
};

// A failed call: "An error occurred." with the technical details composed from
// the result, the failure site, the member name and the call's exception
// record (either may be absent).
class CqxBadHRInvokeException : public CqxInvokeException {
 public:
  CqxBadHRInvokeException(HRESULT result, int location, const OLECHAR *member = nullptr,
                          const EXCEPINFO *exceptionInfo = nullptr);

  HRESULT Result() const noexcept { return result_; }

 private:
  HRESULT result_;
};

}  // namespace qxOpenAppHook
