// A progress indication of the host, shown from construction to destruction.
// Without a progress service every operation does nothing.
#pragma once
#include "host_messages.h"
#include "qxcom/com_ptr.h"
#include "qxcom/wstring.h"

namespace qxOpenAppHook {

class CqxProgressHelper {
 public:
  CqxProgressHelper(const qx::com::WString &message, LONG minimum, LONG maximum);
  ~CqxProgressHelper();
  CqxProgressHelper(const CqxProgressHelper &) = delete;
  CqxProgressHelper &operator=(const CqxProgressHelper &) = delete;

  void Update(LONG position);

 private:
  qx::com::ComPtr<IqxProgressIndicator> indicator_;
  LONG id_ = 0;
};

}  // namespace qxOpenAppHook
