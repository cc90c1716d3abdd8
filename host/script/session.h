// The session a test script plays in, as the script's natives reach it: the
// world of browsers and pages, the journal of the test log, the host's
// options and how the run was asked for.
#pragma once
#include <duktape.h>

#include <filesystem>

#include "host/messages/progress_indicator.h"
#include "host/options/option_store.h"
#include "host/browsers/browser_kind.h"
#include "host/script/dialog_watch.h"
#include "host/script/journal.h"
#include "host/script/world.h"

namespace qx::host::script {

class Session {
 public:
  Session(World &world, Journal &journal, OptionStore &options, ProgressIndicator &progress,
          const browsers::NamedBrowser &browser, std::filesystem::path folder)
      : world_(world),
        journal_(journal),
        options_(options),
        progress_(progress),
        browser_(browser),
        folder_(std::move(folder)),
        dialogs_(world, journal) {}

  World &GetWorld() { return world_; }
  Journal &GetJournal() { return journal_; }
  OptionStore &Options() { return options_; }
  ProgressIndicator &Progress() { return progress_; }
  // The browser of `host.browser()` without a name.
  const browsers::NamedBrowser &Browser() const { return browser_; }
  // Pages are opened relative to the test file's folder.
  const std::filesystem::path &Folder() const { return folder_; }
  DialogWatch &Dialogs() { return dialogs_; }

 private:
  World &world_;
  Journal &journal_;
  OptionStore &options_;
  ProgressIndicator &progress_;
  browsers::NamedBrowser browser_;
  std::filesystem::path folder_;
  DialogWatch dialogs_;
};

Session &SessionOf(duk_context *context);

}  // namespace qx::host::script
