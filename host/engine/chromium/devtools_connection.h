// The DevTools protocol over the browser's pipes: JSON messages, each ended
// by a NUL. A call waits for its answer at most the connection's time
// limit; events read on the way are kept for their session. A browser that
// closes its pipe or does not answer in time is lost: the connection tells
// its handler (which ends the run) and throws BrowserLost.
#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qx::host::engine::chromium {

class BrowserLost : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The browser answered a call with an error (an object of a page that is
// gone, a bad argument).
class ProtocolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// For benchmarks, which count the protocol's round trips per action: the
// calls made so far on every connection of this process. Nothing else reads it.
long DevToolsCallsMade();

class DevToolsConnection {
 public:
  using LostHandler = std::function<void(const std::string &why)>;

  DevToolsConnection(int toBrowser, int fromBrowser, std::chrono::milliseconds limit, LostHandler lost);

  // The call's result; `session` empty for the browser itself.
  nlohmann::json Call(std::string_view method, nlohmann::json params = nlohmann::json::object(),
                      const std::string &session = {});
  // Reads what the browser sent so far, without waiting.
  void Poll();
  // The events of a session read so far, oldest first.
  std::deque<nlohmann::json> TakeEvents(const std::string &session);

  bool Lost() const { return lost_; }
  std::chrono::milliseconds Limit() const { return limit_; }
  // The browser is ended on purpose: calls from now on find it lost, and no one is told.
  void Close() {
    lost_ = true;
    lostHandler_ = nullptr;
  }

 private:
  // Reads once, waiting at most `wait`; false when nothing came.
  bool ReadSome(std::chrono::milliseconds wait);
  void Keep(nlohmann::json message);
  [[noreturn]] void Lose(const std::string &why);

  int toBrowser_;
  int fromBrowser_;
  std::chrono::milliseconds limit_;
  LostHandler lostHandler_;
  bool lost_ = false;
  long nextId_ = 1;
  std::string pending_;  // bytes after the last complete message
  std::deque<nlohmann::json> answers_;
  std::deque<nlohmann::json> events_;
};

}  // namespace qx::host::engine::chromium
