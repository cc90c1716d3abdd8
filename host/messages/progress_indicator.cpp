/*
 * Keeps a list of progress indications that Start appends to and that Update and End change. Ended
 * ones stay in the list, and the observer is told after each change has been stored.
 */
#include "host/messages/progress_indicator.h"

#include <algorithm>

#include "host/text/bstr_text.h"
#include "qxcom/result.h"

namespace qx::host {

size_t ProgressIndicator::OpenCount() const noexcept {
  return std::count_if(indications_.begin(), indications_.end(),
                       [](const Indication &i) { return !i.ended; });
}

// The pointer leads into the vector, so it holds only until the next Start.
Indication *ProgressIndicator::FindOpen(LONG id) {
  for (auto &indication : indications_)
    if (indication.id == id && !indication.ended) return &indication;
  return nullptr;
}

HRESULT ProgressIndicator::Start(BSTR message, LONG minimum, LONG maximum, LONG *id) {
  Record(23, message, minimum, maximum);
  QX_RETURN_E_POINTER_IF_NULL(id);
  *id = static_cast<LONG>(indications_.size()) + 1;
  // Ids follow the list size: after two starts the third gets 3. Since no entry is removed, ended
  // or not, ids do not repeat.
  indications_.push_back({*id, TextOf(message), minimum, maximum, {}, false});
  Tell(indications_.back());
  return S_OK;
}

HRESULT ProgressIndicator::End(LONG id) {
  Record(24, id);
  Indication *indication = FindOpen(id);
  if (!indication) return E_INVALIDARG;
  indication->ended = true;
  Tell(*indication);
  return S_OK;
}

HRESULT ProgressIndicator::Update(LONG id, LONG position) {
  Record(25, id, position);
  Indication *indication = FindOpen(id);
  if (!indication) return E_INVALIDARG;
  // Kept as given, without a check against the range.
  indication->positions.push_back(position);
  Tell(*indication);
  return S_OK;
}

}  // namespace qx::host
