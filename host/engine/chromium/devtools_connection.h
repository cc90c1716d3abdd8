// The DevTools protocol over the browser's pipes: JSON messages, each ended
// by a NUL. A call waits for its answer at most the connection's time
// limit; events read on the way are kept for their session. A call may
// stop waiting when an event of its session says that no answer comes for
// a while (a dialog the page opened holds input events until it closes):
// its answer, when it comes, is dropped. A browser that
// closes its pipe or does not answer in time is lost: the connection tells
// its handler (which ends the run) and throws BrowserLost. Of the browser's
// own events only the sessions of the targets it attached to are kept.
#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  // Calls sent at once, their results in order: for calls the browser
  // answers only once a later one of them has run.
  std::vector<nlohmann::json> CallTogether(const std::vector<std::pair<std::string, nlohmann::json>> &calls,
                                           const std::string &session);
  // As Call, but nothing once an event of the session named `event` was read
  // before the answer (the event stays kept).
  std::optional<nlohmann::json> CallUnlessEvent(std::string_view method, nlohmann::json params,
                                                const std::string &session, std::string_view event);
  // Reads what the browser sent so far, without waiting.
  void Poll();
  // The events of a session read so far, oldest first.
  std::deque<nlohmann::json> TakeEvents(const std::string &session);
  // The session the browser attached to a new target with (see
  // Target.setAutoAttach), once it is; throws ProtocolError when it is not
  // within the time limit.
  std::string AttachedSession(const std::string &targetId);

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
  long Send(std::string_view method, nlohmann::json params, const std::string &session);
  // The answer of call `id`, or nothing once `interrupted` says so.
  std::optional<nlohmann::json> Await(long id, std::string_view method,
                                      const std::function<bool()> &interrupted);
  bool EventKept(const std::string &session, std::string_view method) const;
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
  std::set<long> abandoned_;  // calls whose answers are not waited for
  std::map<std::string, std::string> attached_;  // target → session, until asked for
};

}  // namespace qx::host::engine::chromium
