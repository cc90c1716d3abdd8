/*
 * Turns a file of gestures into a test script by performing them in a browser while the recorder
 * listens. The gestures are parsed before a host or browser exists, so a bad file fails early. The
 * finished text comes back as one string, and only then is it printed or written, so a failure
 * during the recording leaves an existing output file as it was. The host, library and world
 * follow the same order as in playing a test, with the recorder installed between host and
 * library.
 */
#include "host/program/record_command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/program/host_setup.h"
#include "host/program/run_checks.h"
#include "host/record/gesture_recording.h"
#include "host/record/test_writer.h"
#include "qxidentifiers.h"

namespace qx::host::program {
namespace {

namespace fs = std::filesystem;

// Gives the path as UTF-8 with forward slashes; the characters are copied one by one because a
// u8string does not convert to a std::string.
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
    script::BuiltinWorld world(
        host, library.Plugins(), MakeEngine(options, [](const std::string &why) {
          // Leaving here skips all the writing, since the output file is touched only after this
          // function has returned.
          std::fprintf(stderr, "qxhost: the browser was lost, nothing was recorded: %s\n", why.c_str());
          _exit(2);
        }));
    const record::Recording recording =
        record::RecordGestures(world, recorder, options.browser, file,
                               // How long the page is given to answer each gesture.
                               host.Options().Milliseconds(qx::contract::kDelayBetweenEventsOption, 100));
    // The page is named relative to the folder the test will lie in, or to the current folder when
    // the test goes to stdout. With --out /w/tests/a.js and the page /w/pages/a.html the script
    // names ../pages/a.html. The computation is purely lexical, so symbolic links are not
    // resolved.
    const fs::path testFolder = options.out ? fs::absolute(*options.out).parent_path() : fs::current_path();
    test =
        record::WriteTest(recording, {Generic(gestures.filename()), options.browser.name,
                                      Generic(fs::absolute(file.page).lexically_normal().lexically_relative(
                                          testFolder.lexically_normal()))});
  }
  (void)library.Unload();
  return test;
}

// The same file, whether or not it exists yet.
bool SameFile(const fs::path &a, const fs::path &b) {
  std::error_code error;
  // This comparison needs files that exist; for an output not made yet the normalised absolute
  // paths decide, so that ./a.json and a.json still match.
  if (fs::equivalent(a, b, error)) return true;
  return fs::absolute(a).lexically_normal() == fs::absolute(b).lexically_normal();
}

// The test written to a file beside `out` and renamed to it, so that a
// failure leaves no half-written test.
bool WriteWhole(const fs::path &out, const std::string &test) {
  // In the same folder as the target, because rename cannot cross file systems.
  std::string temporary =
      (fs::absolute(out).parent_path() / ("." + out.filename().string() + "-XXXXXX")).string();
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) return false;
  // A short write counts as a failure. mkstemp makes the file readable by its owner alone, hence
  // the change of mode, and fsync comes before the rename so that the final name is not given to
  // data still unwritten.
  const bool written = write(descriptor, test.data(), test.size()) == static_cast<ssize_t>(test.size()) &&
                       fchmod(descriptor, 0644) == 0 && fsync(descriptor) == 0;
  // Closed in a statement of its own, so that the descriptor is released even when the write
  // failed.
  const bool closed = close(descriptor) == 0;
  if (written && closed && std::rename(temporary.c_str(), out.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

}  // namespace

int RecordTest(const RunOptions &options) {
  if (options.tests.size() != 1) throw UsageError("record takes one gestures file");
  const std::string &name = options.tests.front();
  if (options.out && SameFile(*options.out, name))
    throw UsageError("--out names the gestures file " + name + " itself; name the test's own file");
  if (options.out) CheckOutputFile(*options.out, "--out");
  if (options.settings) CheckSettingsFile(*options.settings);
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "qxhost: %s: the gestures file cannot be read\n", name.c_str());
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string test;
  try {
    // Only faults in the gestures are answered here with status 2; other exceptions go on to the
    // caller.
    test = Recorded(options, name, text.str());
  } catch (const record::GestureError &error) {
    std::fprintf(stderr, "qxhost: %s: %s\n", name.c_str(), error.what());
    return 2;
  }
  if (!options.out) {
    std::fwrite(test.data(), 1, test.size(), stdout);
    return 0;
  }
  if (!WriteWhole(*options.out, test)) {
    std::fprintf(stderr, "qxhost: cannot write %s: %s\n", options.out->string().c_str(),
                 std::strerror(errno));
    return 2;
  }
  return 0;
}

}  // namespace qx::host::program
