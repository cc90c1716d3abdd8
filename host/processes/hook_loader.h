// A process's hook loader, reached by dispatch only: LoadHookModule
// (0x09000001: loader GUID text, library file name, one more value) and
// SetHookOption (0x09000002: key text, value). It keeps every call in order,
// and can be told to refuse the loads, with a result of the test's choice.
#pragma once
#include <oleauto.h>

#include <mutex>
#include <string>
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host/com/opaque_dispatch.h"
#include "qxcom/object.h"
#include "qxcom/variant.h"

namespace qx::host {

inline constexpr DISPID kLoadHookModule = 0x09000001;
inline constexpr DISPID kSetHookOption = 0x09000002;

struct HookLoaderCall {
  std::string member;                       // "LoadHookModule" or "SetHookOption"
  std::vector<qx::com::Variant> arguments;  // in the order of the call
};

class HookLoader : public qx::com::ComObject<qx::com::MultiThreaded, OpaqueDispatch>, public RecordedObject {
 public:
  HookLoader(std::shared_ptr<CallRecorder> recorder, std::string process);

  // Loads answer E_FAIL from now on (still recorded).
  void RejectLoads(bool reject) { loadAnswer_ = reject ? E_FAIL : S_OK; }
  // Loads answer that result from now on.
  void AnswerLoads(HRESULT answer) { loadAnswer_ = answer; }
  std::vector<HookLoaderCall> Calls() const;
  // Each call as one line: member(argument, ...), the arguments as the
  // record of calls writes them.
  std::vector<std::string> CallTexts() const;

  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS *params,
                                   VARIANT *result, EXCEPINFO *exception, UINT *argumentError) override;

 private:
  mutable std::mutex lock_;
  std::vector<HookLoaderCall> calls_;
  HRESULT loadAnswer_ = S_OK;
};

}  // namespace qx::host
