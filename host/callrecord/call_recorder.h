// The record of every call the library made on the host's objects, in order.
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qx::host {

struct RecordedCall {
  std::string service;  // the service or object kind, "ObjectTree", "Node", ...
  std::string object;   // which one, for objects of which the host has many (a node's name)
  int slot = 0;
  std::string arguments;  // the arguments as text, separated by ", "

  friend bool operator==(const RecordedCall &, const RecordedCall &) = default;
};

// gtest prints calls with this.
std::string ToString(const RecordedCall &call);
void PrintTo(const RecordedCall &call, std::ostream *out);

class CallRecorder {
 public:
  // A recorder that keeps nothing from now on: a host that plays tests,
  // where no one reads the record and it would grow with every call.
  void KeepNothing() { keeping_ = false; }
  bool Keeping() const { return keeping_; }
  void Record(RecordedCall call);
  std::vector<RecordedCall> Calls() const;
  std::vector<RecordedCall> CallsTo(std::string_view service) const;
  void Clear();

 private:
  std::atomic<bool> keeping_{true};
  mutable std::mutex lock_;
  std::vector<RecordedCall> calls_;
};

}  // namespace qx::host
