/*
 * Reads the command line into one set of options shared by the commands, and picks the tests that
 * belong to a shard. Each option's value is checked as it is read, and a bad one throws a usage
 * error naming the option. Whether an option suits the command at hand is not judged here, nor
 * whether files exist. Arguments that are no options are collected in order, and the command
 * decides whether they are tests, gestures or logs.
 */
#include "host/program/run_options.h"

#include <algorithm>
#include <charconv>

#include "host/engine/chromium/chromium_engine.h"

namespace qx::host::program {
namespace {

int Number(const std::string &text, const char *option, int minimum, int maximum) {
  int value = 0;
  // Reading must reach the end of the text, so "10s" is refused, as are an empty text and a
  // leading space or plus sign. A number too large for an int comes back as an error, not a
  // wrapped value.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum)
    throw UsageError(std::string(option) + " takes a whole number from " + std::to_string(minimum) + " to " +
                     std::to_string(maximum) + ", not \"" + text + "\"");
  return value;
}

Shard ReadShard(const std::string &text) {
  const size_t slash = text.find('/');
  if (slash == std::string::npos) throw UsageError("--shard takes K/N, as 1/2, not \"" + text + "\"");
  // "2/3" gives index 2 and count 3. Only the first slash splits, so in "1/2/3" the second part is
  // "2/3", which Number refuses.
  Shard shard{Number(text.substr(0, slash), "--shard", 1, 1000),
              Number(text.substr(slash + 1), "--shard", 1, 1000)};
  if (shard.index > shard.count) throw UsageError("--shard K/N needs K from 1 to N, not \"" + text + "\"");
  return shard;
}

}  // namespace

RunOptions ReadRunOptions(const std::vector<std::string> &arguments) {
  RunOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string &argument = arguments[i];
    // Moves the index past the value, so the loop does not read it again as an option or a test.
    // The next argument is taken whatever it looks like, even with a leading dash. A second call
    // would consume another argument, so each branch calls it once.
    auto value = [&]() -> const std::string & {
      if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value");
      return arguments[++i];
    };
    if (argument == "--browser") {
      const std::string &name = value();
      auto browser = browsers::BrowserNamed(name);
      if (!browser)
        throw UsageError("--browser takes " + std::string(browsers::BrowserNames()) + ", not \"" + name +
                         "\"");
      options.browser = *browser;
    } else if (argument == "--settings") {
      options.settings = value();
    } else if (argument == "--log") {
      options.log = value();
    } else if (argument == "--report") {
      options.report = value();
    } else if (argument == "--junit") {
      options.junit = value();
    } else if (argument == "--grep") {
      options.grep = value();
    } else if (argument == "--memory-limit") {
      // The upper bound of 1 << 20 MiB is 1048576, which is 1 TiB.
      options.memoryLimitMiB = Number(value(), "--memory-limit", 64, 1 << 20);
    } else if (argument == "--journal") {
      options.journal = value();
    } else if (argument == "--out") {
      options.out = value();
    } else if (argument == "--engine") {
      const std::string &name = value();
      if (name != "builtin" && name != "chromium")
        throw UsageError("--engine takes builtin|chromium, not \"" + name + "\"");
      options.engine = name == "chromium" ? EngineKind::kChromium : EngineKind::kBuiltin;
    } else if (argument == "--browser-call-limit") {
      options.browserCallLimitSeconds = Number(value(), "--browser-call-limit", 1, 3600);
    } else if (argument == "--real-time") {
      options.realTime = true;
    } else if (argument == "--jobs") {
      options.jobs = Number(value(), "--jobs", 1, 256);
    } else if (argument == "--shard") {
      options.shard = ReadShard(value());
    } else if (argument == "--time-limit") {
      // A lone "-" is too short for this branch and is kept as a plain argument.
      options.timeLimitSeconds = Number(value(), "--time-limit", 1, 86400);
    } else if (argument.size() > 1 && argument.front() == '-') {
      throw UsageError("unknown option " + argument);
    } else {
      options.tests.push_back(argument);
    }
  }
  // Checked after the loop, because --browser and --engine may come in either order.
  if (options.engine == EngineKind::kChromium && options.browser.kind == browsers::BrowserKind::kPrestoOpera)
    throw UsageError(std::string("--engine chromium: ") + engine::chromium::kFlavoursServed);
  return options;
}

std::vector<std::string> ShardTests(std::vector<std::string> tests, const Shard &shard) {
  // Every shard must see the same order, or tests would be played twice or left out between them.
  // Sorting also brings duplicates together, which unique needs to find them.
  std::sort(tests.begin(), tests.end());
  tests.erase(std::unique(tests.begin(), tests.end()), tests.end());
  std::vector<std::string> share;
  // Shards count from 1 and take every count-th test: of a, b, c, d, e, shard 1/2 gets a, c, e and
  // 2/2 gets b, d. With fewer tests than the index the share is empty.
  for (size_t i = static_cast<size_t>(shard.index - 1); i < tests.size();
       i += static_cast<size_t>(shard.count))
    share.push_back(tests[i]);
  return share;
}

// Written by hand, so an option added to ReadRunOptions has to be added here as well.
const char *UsageText() {
  return "usage: qxhost [plugins] [product folder]\n"
         "       qxhost run TEST.js|FOLDER... [--browser chrome|chrome31|opera|presto|safari] [--settings "
         "FILE]\n"
         "                  [--log FILE.jsonl] [--report FILE.html] [--junit FILE.xml] [--grep TEXT]\n"
         "                  [--real-time] [--jobs N] [--shard K/N] [--time-limit SECONDS]\n"
         "                  [--memory-limit MIB] [--engine builtin|chromium] [--browser-call-limit SECONDS]\n"
         "       qxhost record GESTURES.json [--browser NAME] [--settings FILE] [--out TEST.js]\n"
         "                     [--engine builtin|chromium] [--browser-call-limit SECONDS]\n"
         "       qxhost report LOG.jsonl... [--report FILE.html] [--junit FILE.xml] [--log MERGED.jsonl]\n"
         "       qxhost help | --help | -h | --version\n";
}

}  // namespace qx::host::program
