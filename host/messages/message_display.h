// The message display: what the library showed the user, in order.
#pragma once
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host_messages_impl.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"

namespace qx::host {

// Holds its own strings, so it stays valid after the caller frees the BSTRs.
struct ShownMessage {
  qx::com::WString text;
  LONG flag;
  qx::com::WString secondText;
  // Compares both texts and the flag, so messages are equal only when all three match.
  friend bool operator==(const ShownMessage &, const ShownMessage &) = default;
};

class MessageDisplay : public qx::com::ComObject<qx::com::MultiThreaded, IqxMessagesImpl<MessageDisplay>>,
                       public RecordedObject {
 public:
  explicit MessageDisplay(std::shared_ptr<CallRecorder> recorder)
      : RecordedObject(std::move(recorder), "Messages") {}

  // The list grows with each ShowMessage, so references to its elements may not survive the next
  // call.
  const std::vector<ShownMessage> &Shown() const noexcept { return shown_; }

  HRESULT STDMETHODCALLTYPE ShowMessage(BSTR text, LONG flag, BSTR secondText) override;

 private:
  std::vector<ShownMessage> shown_;
};

}  // namespace qx::host
