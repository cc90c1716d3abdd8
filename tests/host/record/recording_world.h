// A host as `qxhost record` and `qxhost run` have it, with the library of
// the product folder loaded (its plug-ins register their recorder
// components with the host's recorder as they start) and a world of
// browsers over it, their pages from the built-in engine or the one given.
// The library unloads with nothing of it left alive.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "host/host.h"
#include "host/loader/plugin_library.h"
#include "host/loader/product_folder.h"
#include "host/recording/recorder_service.h"
#include "host/script/builtin_world.h"
#include "qxidentifiers.h"
#include "qxwin/clock.h"

namespace qx::host::record {

inline constexpr DWORD kPause = 100;  // the host's delay between events

class RecordingWorld {
 public:
  explicit RecordingWorld(std::unique_ptr<engine::Engine> engine = nullptr)
      : recorder_(InstallRecorder(host_)), library_(host_) {
    host_.Options().Set(qx::contract::kStateChangeTimeoutOption, qx::com::Variant::Int(10000));
    host_.Options().Set(qx::contract::kDelayBetweenEventsOption, qx::com::Variant::Int(kPause));
    EXPECT_EQ(S_OK, library_.Load(WindowsPathOf(QX_PRODUCT_DIR)));
    world_.emplace(host_, library_.Plugins(), std::move(engine));
  }
  ~RecordingWorld() {
    world_.reset();
    const UnloadReport report = library_.Unload();
    EXPECT_EQ(0, report.lockCount.value_or(0)) << "a library object outlived the test";
  }

  Host &GetHost() { return host_; }
  RecorderService &Recorder() { return recorder_; }
  script::BuiltinWorld &World() { return *world_; }

 private:
  Host host_;
  RecorderService &recorder_;
  PluginLibrary library_;
  std::optional<script::BuiltinWorld> world_;
};

class VirtualClock : public ::testing::Test {
 protected:
  void SetUp() override { qx::platform::UseVirtualClock(); }
};

}  // namespace qx::host::record
