// The host as `qxhost run` sets it up for a benchmark: the library loaded
// from the product folder, the play command's waits, a world of browsers
// over an engine (the built-in one when none is given), one browser of the
// Chrome kind; and the script-level calls a test makes on its test objects.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "host/engine/engine.h"
#include "host/host.h"
#include "host/loader/plugin_library.h"
#include "host/script/builtin_world.h"
#include "qxcom/variant.h"

namespace benchworld {

struct WorldSetup {
  bool realClock = false;
  LONG delayBetweenEvents = 100;
  // Those of the built-in engine's pages; the engine's own when empty.
  std::optional<qx::host::engine::Delays> pageDelays;
  std::unique_ptr<qx::host::engine::Engine> engine;  // the built-in engine when empty
};

class BenchWorld {
 public:
  explicit BenchWorld(WorldSetup setup);
  ~BenchWorld();

  void Open(const std::filesystem::path &page);
  // The test object of the one element the selector matches; empty otherwise.
  qx::com::ComPtr<IDispatch> Find(const std::string &selector);
  qx::host::Host &Host() { return host_; }

 private:
  const qx::host::browsers::NamedBrowser chrome_;
  qx::host::Host host_;
  qx::host::PluginLibrary library_{host_};
  std::unique_ptr<qx::host::script::BuiltinWorld> world_;
  int page_ = 0;
};

// A method of a test object called by name with its arguments, first first,
// as a script calls it; false (and a line on stderr) when the call fails.
bool CallMethod(IDispatch *object, const OLECHAR *name, std::initializer_list<qx::com::Variant> arguments);
// A property read as text; empty when it cannot be read.
qx::com::WString TextProperty(IDispatch *object, const OLECHAR *name);

// A page file of the build tree's bench folder, written once per run.
std::filesystem::path WritePage(const std::string &name, const std::string &html);

}  // namespace benchworld
