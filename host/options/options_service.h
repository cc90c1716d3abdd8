// The two ways the library reaches an option, the options service and the
// option reader service: the same lookup over the host's one option store,
// at different slots.
#pragma once
#include <memory>

#include "host/options/option_object.h"
#include "qxidentifiers.h"

namespace qx::host {

using qx::contract::kOptionReaderService;

template <template <typename> class InterfaceImpl, int kSlot>
class OptionLookup
    : public qx::com::ComObject<qx::com::MultiThreaded, InterfaceImpl<OptionLookup<InterfaceImpl, kSlot>>>,
      public RecordedObject {
 public:
  OptionLookup(std::shared_ptr<CallRecorder> recorder, std::string service,
               std::shared_ptr<const OptionStore> store)
      : RecordedObject(std::move(recorder), std::move(service)), store_(std::move(store)) {}

  HRESULT STDMETHODCALLTYPE GetOption(GUID id, IqxOption **option) override {
    Record(kSlot, id);
    return OpenOption(Recorder(), *store_, id, option);
  }

 private:
  std::shared_ptr<const OptionStore> store_;
};

using OptionsService = OptionLookup<IqxOptionsImpl, 11>;
using OptionReader = OptionLookup<IqxOptionReaderImpl, 23>;

}  // namespace qx::host
