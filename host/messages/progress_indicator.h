// Progress indications: each started one with its message, range, the
// positions it was updated with and whether it has ended.
#pragma once
#include <functional>
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host_messages_impl.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"

namespace qx::host {

struct Indication {
  LONG id;
  qx::com::WString message;
  LONG minimum;
  LONG maximum;
  std::vector<LONG> positions;
  bool ended = false;
};

class ProgressIndicator
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxProgressIndicatorImpl<ProgressIndicator>>,
      public RecordedObject {
 public:
  explicit ProgressIndicator(std::shared_ptr<CallRecorder> recorder)
      : RecordedObject(std::move(recorder), "ProgressIndicator") {}

  // In the order they were started.
  const std::vector<Indication> &Indications() const noexcept { return indications_; }
  // Those started and not yet ended.
  size_t OpenCount() const noexcept;
  // Told of every start, update and end, as it happens (a live progress line).
  void SetObserver(std::function<void(const Indication &)> observer) { observer_ = std::move(observer); }

  HRESULT STDMETHODCALLTYPE Start(BSTR message, LONG minimum, LONG maximum, LONG *id) override;
  // An id that was never started, or has ended, answers E_INVALIDARG.
  HRESULT STDMETHODCALLTYPE End(LONG id) override;
  HRESULT STDMETHODCALLTYPE Update(LONG id, LONG position) override;

 private:
  Indication *FindOpen(LONG id);

  void Tell(const Indication &indication) const {
    if (observer_) observer_(indication);
  }

  std::vector<Indication> indications_;
  std::function<void(const Indication &)> observer_;
};

}  // namespace qx::host
