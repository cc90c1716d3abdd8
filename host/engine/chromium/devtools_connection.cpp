/*
 * Calls go out as numbered JSON messages, and whatever comes back is sorted by a single reader.
 * Send writes a message and hands its id to Await, which searches answers_ and calls ReadSome
 * while the answer is not there. ReadSome cuts the byte stream into messages, and Keep files them
 * as answers, session events or new-target attachments. A wait for one call therefore also gathers
 * what arrives for others, and their own callers collect it later. A broken pipe or a call past
 * its time limit goes through Lose, after which Send refuses further calls.
 */
#include "host/engine/chromium/devtools_connection.h"

#include <errno.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>

namespace qx::host::engine::chromium {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

DevToolsConnection::DevToolsConnection(int toBrowser, int fromBrowser, std::chrono::milliseconds limit,
                                       LostHandler lost)
    : toBrowser_(toBrowser), fromBrowser_(fromBrowser), limit_(limit), lostHandler_(std::move(lost)) {}

// lost_ is set before the handler runs, so a handler that calls back into the connection gets
// BrowserLost from Send and not a second notice. A later loss still throws but tells no one.
void DevToolsConnection::Lose(const std::string &why) {
  if (!lost_) {
    lost_ = true;
    if (lostHandler_) lostHandler_(why);
  }
  throw BrowserLost(why);
}

// The benchmarks' counter, and nothing more.
namespace {
std::atomic<long> callsMade{0};
}  // namespace
long DevToolsCallsMade() { return callsMade.load(); }

long DevToolsConnection::Send(std::string_view method, json params, const std::string &session) {
  if (lost_) throw BrowserLost("the browser is gone");
  ++callsMade;
  const long id = nextId_++;
  json message = {{"id", id}, {"method", method}, {"params", std::move(params)}};
  if (!session.empty()) message["sessionId"] = session;
  std::string text = message.dump();
  text.push_back('\0');
  // A pipe may take only part of a long message, so writing goes on from `sent`. A signal that
  // arrives before a byte was written just repeats the write.
  for (std::size_t sent = 0; sent < text.size();) {
    const ssize_t written = write(toBrowser_, text.data() + sent, text.size() - sent);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Lose("The browser closed its connection (it is no longer running).");
    sent += static_cast<std::size_t>(written);
  }
  return id;
}

std::optional<json> DevToolsConnection::Await(long id, std::string_view method,
                                              const std::function<bool()> &interrupted) {
  const auto deadline = Clock::now() + limit_;
  for (;;) {
    // Answers are matched by id, not by order of arrival, and those of other calls stay in the
    // queue. This search comes before the interruption check, so an answer already read wins over
    // an event.
    for (auto answer = answers_.begin(); answer != answers_.end(); ++answer) {
      if ((*answer)["id"] != id) continue;
      json found = std::move(*answer);
      answers_.erase(answer);
      if (found.contains("error"))
        throw ProtocolError(std::string(method) + ": " + found["error"].value("message", "failed"));
      return found.contains("result") ? std::move(found["result"]) : json::object();
    }
    if (interrupted && interrupted()) {
      abandoned_.insert(id);
      return std::nullopt;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // ReadSome also returns false when a signal cuts its poll short, so the clock alone decides
    // whether the browser is lost. With less than a millisecond left, `left` rounds down to 0 and
    // the loop goes round without reading until the deadline has passed.
    if (left.count() <= 0 || !ReadSome(left))
      if (Clock::now() >= deadline)
        Lose("The browser did not answer " + std::string(method) + " within " +
             std::to_string(limit_.count()) + " ms.");
  }
}

json DevToolsConnection::Call(std::string_view method, json params, const std::string &session) {
  // Without an interruption check Await either returns a value or throws, so the optional can be
  // dereferenced unchecked.
  return *Await(Send(method, std::move(params), session), method, nullptr);
}

std::vector<json> DevToolsConnection::CallTogether(const std::vector<std::pair<std::string, json>> &calls,
                                                   const std::string &session) {
  std::vector<long> ids;
  for (const auto &[method, params] : calls) ids.push_back(Send(method, params, session));
  std::vector<json> results;
  for (std::size_t i = 0; i < ids.size(); ++i) results.push_back(*Await(ids[i], calls[i].first, nullptr));
  return results;
}

std::optional<json> DevToolsConnection::CallUnlessEvent(std::string_view method, json params,
                                                        const std::string &session, std::string_view event) {
  // An event kept from before this call counts too: until TakeEvents removes it, the wait ends at
  // once and the call's answer is dropped when it comes.
  return Await(Send(method, std::move(params), session), method,
               [this, &session, event] { return EventKept(session, event); });
}

bool DevToolsConnection::EventKept(const std::string &session, std::string_view method) const {
  for (const json &kept : events_)
    if (kept.value("sessionId", std::string()) == session && kept.value("method", std::string()) == method)
      return true;
  return false;
}

void DevToolsConnection::Poll() {
  if (lost_) return;
  while (ReadSome(std::chrono::milliseconds(0))) {
  }
}

std::deque<json> DevToolsConnection::TakeEvents(const std::string &session) {
  std::deque<json> taken, kept;
  for (json &event : events_)
    (event.value("sessionId", std::string()) == session ? taken : kept).push_back(std::move(event));
  events_ = std::move(kept);
  return taken;
}

std::string DevToolsConnection::AttachedSession(const std::string &targetId) {
  const auto deadline = Clock::now() + limit_;
  for (;;) {
    const auto found = attached_.find(targetId);
    if (found != attached_.end()) {
      std::string session = found->second;
      attached_.erase(found);
      return session;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // A target that is not attached in time is the caller's problem only: this throws without
    // Lose, so the connection stays usable.
    if (left.count() <= 0) throw ProtocolError("the browser did not attach to its new page in time");
    (void)ReadSome(left);
  }
}

bool DevToolsConnection::ReadSome(std::chrono::milliseconds wait) {
  pollfd ready{fromBrowser_, POLLIN, 0};
  const int polled = poll(&ready, 1, static_cast<int>(wait.count()));
  if (polled < 0 && errno == EINTR) return false;
  if (polled <= 0) return false;
  char buffer[65536];
  const ssize_t got = read(fromBrowser_, buffer, sizeof buffer);
  if (got < 0 && errno == EINTR) return false;
  if (got <= 0) Lose("The browser closed its connection (it is no longer running).");
  pending_.append(buffer, static_cast<std::size_t>(got));
  std::size_t start = 0;
  // One read may bring several messages or a piece of one. If pending_ holds "A\0B", A is kept,
  // start becomes 2 and "B" stays for the next read to complete. Text that is not valid JSON is
  // skipped without an exception.
  for (std::size_t end; (end = pending_.find('\0', start)) != std::string::npos; start = end + 1) {
    json message = json::parse(pending_.begin() + static_cast<std::ptrdiff_t>(start),
                               pending_.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
    if (!message.is_discarded()) Keep(std::move(message));
  }
  pending_.erase(0, start);
  return true;
}

void DevToolsConnection::Keep(json message) {
  // The id must be looked at first: an answer to a session's call carries a sessionId as well and
  // would otherwise be filed as an event. Erasing from abandoned_ yields 1 for a call no longer
  // waited for, which drops the answer and forgets the id together.
  if (message.contains("id")) {
    if (abandoned_.erase(message["id"].get<long>()) == 0) answers_.push_back(std::move(message));
  } else if (message.contains("sessionId")) {
    events_.push_back(std::move(message));
  } else if (message.value("method", "") == "Target.attachedToTarget") {
    const json &params = message["params"];
    // Only a new target waits; the browser's first tab is attached to as well.
    if (params.value("waitingForDebugger", false))
      attached_[params["targetInfo"].value("targetId", "")] = params.value("sessionId", "");
  }
}

}  // namespace qx::host::engine::chromium
