/*
 * Turns the lines of test journals into the run's record in memory and its log on disk. Follow
 * reads what a journal has gained and hands test lines to Take, which files them under their test
 * and passes them to Write. Finish reads the rest and closes a test that has no status yet. One
 * test is followed at a time: going back to an earlier one would take its lines again from the
 * start.
 */
#include "host/program/run_recorder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace qx::host::program {

using Json = nlohmann::ordered_json;

RunRecorder::RunRecorder(const report::RunLabel &label, const std::optional<std::filesystem::path> &log)
    : path_(log) {
  run_.label = label;
  if (path_) log_.open(*path_, std::ios::binary | std::ios::trunc);
  Write(report::RunStartLine(label));
}

void RunRecorder::Write(const Json &line) {
  if (!path_) return;
  // The stream buffers, so the flush comes before the check; otherwise a failed write would
  // surface at some later line.
  log_ << report::LineText(line) << '\n';
  log_.flush();
  if (!log_)
    throw std::runtime_error("cannot write the log " + path_->string() + ": " + std::strerror(errno));
}

report::TestLog &RunRecorder::Test(const std::string &test) {
  for (auto &known : run_.tests)
    if (known.test == test) return known;
  report::TestLog &added = run_.tests.emplace_back();
  added.test = test;
  added.ended = false;
  return added;
}

void RunRecorder::Take(const Json &line) {
  report::TestLog &test = Test(line["test"].get<std::string>());
  if (line.contains("kind")) {
    test.entries.push_back(line);
  } else {
    test.status = std::clamp(line["status"].get<int>(), 0, 2);
    test.ended = true;
  }
  Write(line);
}

void RunRecorder::Follow(const std::string &test, const std::filesystem::path &journal) {
  if (followed_ != test) {
    followed_ = test;
    offset_ = 0;
  }
  std::ifstream in(journal, std::ios::binary);
  if (!in || !in.seekg(static_cast<std::streamoff>(offset_))) return;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t at = 0;
  for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const Json line = Json::parse(std::string_view(text).substr(at, end - at), nullptr, false);
    if (report::IsTestLine(line)) Take(line);
  }
  // Counts up to the last line end: of 50 new bytes with the last line end at index 39, 40 are
  // passed, and the unfinished 10 are read again next time.
  offset_ += at;
}

Json RunRecorder::Finish(const std::string &test, const std::filesystem::path &journal,
                         const std::string &why) {
  Follow(test, journal);
  // Test adds an entry for a test that wrote nothing, so it too counts as not ended.
  if (Test(test).ended) return nullptr;
  const Json entry = {{"test", test},         {"time", 0},         {"kind", "error"},   {"text", why},
                      {"additionalText", ""}, {"format", "plain"}, {"priority", 300},   {"folder", -1},
                      {"file", test},         {"line", 0},         {"testedObject", ""}};
  Take(entry);
  Take({{"test", test}, {"status", 2}});
  return entry;
}

void RunRecorder::EndRun(report::RunEnd end) {
  run_.end = end;
  Write(report::RunEndLine(end));
}

}  // namespace qx::host::program
