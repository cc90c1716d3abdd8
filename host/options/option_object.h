// One option as the host hands it out: its kind and value, and for a table
// its rows and columns. It holds the option as it was when asked for.
#pragma once
#include <memory>

#include "host/options/option_store.h"
#include "host/callrecord/recorded_object.h"
#include "host_options_impl.h"
#include "qxcom/object.h"

namespace qx::host {

class OptionObject : public qx::com::ComObject<qx::com::MultiThreaded, IqxOptionImpl<OptionObject>,
                                               IqxOptionTableImpl<OptionObject>>,
                     public RecordedObject {
 public:
  OptionObject(std::shared_ptr<CallRecorder> recorder, const GUID &id, OptionValue option);

  HRESULT STDMETHODCALLTYPE GetKind(LONG *kind) override;
  // A table answers an array of rows, each an array of its cells.
  HRESULT STDMETHODCALLTYPE GetValue(VARIANT *value) override;
  // Outside the table: an empty value and E_INVALIDARG.
  HRESULT STDMETHODCALLTYPE GetCell(LONG column, LONG row, VARIANT *value) override;
  HRESULT STDMETHODCALLTYPE GetColumnCount(LONG *count) override;
  HRESULT STDMETHODCALLTYPE GetRowCount(LONG *count) override;

 protected:
  // Only a table answers the table interface.
  void *FindInterface(REFIID iid) noexcept override;

 private:
  LONG ColumnCount() const noexcept;
  HRESULT TableAsArray(VARIANT *value) const;

  OptionValue option_;
};

// The option object for an id, or an empty one and E_INVALIDARG when the
// host has no such option; both option services answer through this.
HRESULT OpenOption(const std::shared_ptr<CallRecorder> &recorder, const OptionStore &store, const GUID &id,
                   IqxOption **option);

}  // namespace qx::host
