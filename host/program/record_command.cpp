#include "host/program/record_command.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "host/program/host_setup.h"
#include "host/record/gesture_recording.h"
#include "host/record/test_writer.h"
#include "qxidentifiers.h"

namespace qx::host::program {
namespace {

namespace fs = std::filesystem;

std::string Generic(const fs::path &path) {
  const std::u8string text = path.generic_u8string();
  return {text.begin(), text.end()};
}

std::string Recorded(const RunOptions &options, const std::string &gesturesName, const std::string &text) {
  const fs::path gestures(gesturesName);
  const record::GestureFile file = record::ReadGestures(text, gestures.parent_path());
  UseRunClock(options);
  Host host;
  PrepareHost(host, options);
  // Before the library, whose plug-ins register their components as they start.
  RecorderService &recorder = InstallRecorder(host);
  PluginLibrary library(host);
  LoadLibrary(library);
  std::string test;
  {
    script::BuiltinWorld world(host, library.Plugins());
    const record::Recording recording =
        record::RecordGestures(world, recorder, options.browser, file,
                               // How long the page is given to answer each gesture.
                               host.Options().Milliseconds(qx::contract::kDelayBetweenEventsOption, 100));
    const fs::path testFolder = fs::absolute(options.out ? options.out->parent_path() : fs::current_path());
    test =
        record::WriteTest(recording, {Generic(gestures.filename()), options.browser.name,
                                      Generic(fs::absolute(file.page).lexically_normal().lexically_relative(
                                          testFolder.lexically_normal()))});
  }
  (void)library.Unload();
  return test;
}

}  // namespace

int RecordTest(const RunOptions &options) {
  if (options.tests.size() != 1) throw UsageError("record takes one gestures file");
  if (options.engine != EngineKind::kBuiltin)
    throw UsageError("record plays gestures on the built-in engine only");
  const std::string &name = options.tests.front();
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "qxhost: %s: the gestures file cannot be read\n", name.c_str());
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string test;
  try {
    test = Recorded(options, name, text.str());
  } catch (const record::GestureError &error) {
    std::fprintf(stderr, "qxhost: %s: %s\n", name.c_str(), error.what());
    return 2;
  }
  if (!options.out) {
    std::fwrite(test.data(), 1, test.size(), stdout);
    return 0;
  }
  std::ofstream out(*options.out, std::ios::binary | std::ios::trunc);
  out << test;
  if (!out.flush()) {
    std::fprintf(stderr, "qxhost: cannot write %s\n", options.out->string().c_str());
    return 1;
  }
  return 0;
}

}  // namespace qx::host::program
