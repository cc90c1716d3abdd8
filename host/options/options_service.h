// The two ways the library reaches an option, the options service and the
// option reader service: the same lookup over the host's one option store,
// at different slots.
#pragma once
#include <memory>

#include "host/options/option_object.h"

namespace qx::host {

inline constexpr GUID kOptionReaderService = {
    0xF3B20D9E, 0x6BE1, 0x468C, {0x91, 0x20, 0xF3, 0xD3, 0x3E, 0x25, 0x4B, 0x27}};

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
