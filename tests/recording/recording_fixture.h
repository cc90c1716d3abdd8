// A host with the recorder, the web controls analyzer switched on for one
// plug-in key, and events written by the identifiers' texts.
#pragma once
#include <gmock/gmock.h>

#include <cstring>
#include <string_view>

#include "host/recording/recorder_service.h"
#include "host/text/guid_text.h"
#include "host_test.h"
#include "recording/analyzer_registration.h"

namespace qx::host::testing {

inline GUID Id(std::string_view text) { return ParseGuid(text).value(); }

inline const GUID kMouse = Id("{B707146F-408D-43B2-B335-09DA5F546AF2}");
inline const GUID kControlKind = Id("{4E48F36E-A8B0-4965-9B33-7FE299512619}");
inline const GUID kCheckBoxState = Id("{14A822D4-CB21-4DA2-A8C1-713F0FC46C2A}");
inline const GUID kPluginA = Id("{0A000000-0000-0000-0000-00000000000A}");
inline const GUID kPluginB = Id("{0B000000-0000-0000-0000-00000000000B}");
inline const GUID kLink = Id("{7A000000-0000-0000-0000-000000000001}");
inline const GUID kBox = Id("{7A000000-0000-0000-0000-000000000002}");

// A block whose first 32-bit value (or, at offset, another) is value.
inline std::vector<BYTE> Block(size_t size, LONG value, size_t offset = 0) {
  std::vector<BYTE> block(size, 0);
  std::memcpy(block.data() + offset, &value, sizeof value);
  return block;
}

// An event of a type on a target, of a control kind (0: none).
inline EventSetup Event(const GUID &type, const GUID &target, LONG kind) {
  EventSetup event{type, target, {}, {}, false};
  if (kind) event.properties[kControlKind] = qx::com::Variant::Int(kind);
  return event;
}

// A mouse event with its 16-byte block naming the button.
inline EventSetup Click(const GUID &target, LONG kind, LONG button = 0) {
  EventSetup event = Event(kMouse, target, kind);
  event.blocks[kMouse] = Block(16, button);
  return event;
}

class RecordingTest : public HostTest {
 protected:
  void SetUp() override {
    recorder_ = &InstallRecorder(host());
    targets_[kLink] = {"Home", MakeTargetObject()};
    targets_[kBox] = {"Remember me", MakeTargetObject()};
  }
  void TearDown() override {
    if (on_) {
      EXPECT_EQ(S_OK, qxOpenApps::SwitchWebControlsAnalyzer(host().Root(), kPluginA, false));
    }
    targets_.clear();
    HostTest::TearDown();
  }
  void SwitchOn() {
    ASSERT_EQ(S_OK, qxOpenApps::SwitchWebControlsAnalyzer(host().Root(), kPluginA, true));
    on_ = true;
  }

  RecordingResult Run(const std::vector<EventSetup> &events) { return recorder_->Run(events, targets_); }

  RecorderService *recorder_ = nullptr;
  TargetObjects targets_;
  bool on_ = false;
};

}  // namespace qx::host::testing
