/*
 * Plays one script from start to end in this process and hands its outcome back as the exit
 * status. The host is set up first, then the library is loaded, and only then is the script world
 * built on the loaded plug-ins. Every log line goes through the journal to two sinks, the terminal
 * and the journal file. The paths that cannot go on (memory exhausted, browser lost, journal
 * unwritable) leave through _exit, so no destructor runs there.
 */
#include "host/program/play_command.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <new>
#include <sstream>

#include "host/program/entry_printer.h"
#include "host/program/host_setup.h"
#include "host/program/run_checks.h"
#include "host/report/run_log.h"
#include "host/script/builtin_world.h"
#include "host/script/script_runner.h"
#include "qxcom/utf8.h"

namespace qx::host::program {

using script::TestStatus;

namespace {

// Called by operator new when an allocation fails, so it must not allocate: the text is static and
// goes out through write, not stdio.
[[noreturn]] void OutOfMemory() {
  static const char message[] = "qxhost: the test ran past its memory limit\n";
  (void)!write(STDERR_FILENO, message, sizeof message - 1);
  _exit(kOutOfMemory);
}

}  // namespace

int PlayTest(const RunOptions &options) {
  if (options.tests.size() != 1 || !options.journal)
    throw UsageError("play takes one test file and --journal FILE");
  std::set_new_handler(OutOfMemory);
  const std::string &file = options.tests.front();
  // The name as the log and the terminal show it.
  const std::string test = qx::com::ToUtf8(qx::com::FromUtf8(file));
  // Opened to append, so lines already in the file stay.
  std::ofstream journalFile(*options.journal, std::ios::app | std::ios::binary);
  if (!journalFile) throw UsageError("cannot write the journal " + options.journal->string());

  const std::string fault = ScriptFileFault(file);
  std::ifstream in;
  if (fault.empty()) in.open(file, std::ios::binary);
  std::ostringstream source;
  if (in) source << in.rdbuf();

  UseRunClock(options);
  Host host;
  PrepareHost(host, options);
  PluginLibrary library(host);
  LoadLibrary(library);
  host.Progress().SetObserver([](const Indication &indication) { ShowProgress(stdout, indication); });

  // Kept outside the block, whose end destroys the session, journal and world before the library
  // they work with is unloaded.
  TestStatus status = TestStatus::kPassed;
  {
    // The engine has to exist before the world, and the world before the journal, so the callback
    // reaches the journal through this pointer. While it is still null, a lost browser ends the
    // process without an entry.
    script::Journal *journalOfLoss = nullptr;
    // A browser lost is the end of the test, a failed one: its error entry, and no return.
    std::unique_ptr<engine::Engine> engine =
        MakeEngine(options, [&journalOfLoss, &test](const std::string &why) {
          if (journalOfLoss) {
            journalOfLoss->Write(LogEntryKind::kError, qx::com::FromUtf8("The browser was lost. " + why), u"",
                                 {test, 0}, "");
            journalOfLoss->End(TestStatus::kErrorLogged);
          }
          // _exit does not flush stdio, so buffered output is pushed out first.
          std::fflush(stdout);
          _exit(static_cast<int>(TestStatus::kErrorLogged));
        });
    script::BuiltinWorld world(host, library.Plugins(), std::move(engine));
    // On the real clock the built-in engine answers as soon as it has the
    // input: its modelled delays would be real waits there.
    if (options.realTime) world.SetPageDelays(engine::kAnswersAtOnce);
    script::Journal journal(host.Log(), test,
                            [&world](IUnknown *actedOn) { return world.ErrorPicture(actedOn); });
    journalOfLoss = &journal;
    journal.AddSink([](const nlohmann::ordered_json &line) { PrintEntry(stdout, line); });
    // Flushed line by line, so another process can follow the file while the test plays, and a
    // failed write is noticed at the line it concerns.
    journal.AddSink([&journalFile, &options](const nlohmann::ordered_json &line) {
      journalFile << report::LineText(line) << '\n';
      if (!journalFile.flush()) {
        std::fprintf(stderr, "qxhost: cannot write the journal %s\n", options.journal->string().c_str());
        _exit(kJournalUnwritable);
      }
    });
    std::printf("%s\n", test.c_str());
    if (!in) {
      journal.Write(LogEntryKind::kError,
                    qx::com::FromUtf8("The test file cannot be read: " +
                                      (fault.empty() ? "it may not be read" : fault) + "."),
                    qx::com::FromUtf8(test), {test, 0}, "");
      status = TestStatus::kScriptError;
    } else {
      script::Session session(world, journal, host.Options(), host.Progress(), options.browser,
                              std::filesystem::path(file).parent_path());
      status = script::PlayScript(session, test, source.str());
    }
    journal.End(status);
    host.Progress().SetObserver(nullptr);
  }
  (void)library.Unload();
  return static_cast<int>(status);
}

}  // namespace qx::host::program
