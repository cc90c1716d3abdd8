// The thread a page's scripts run on, taking turns with the thread that
// drives the page: exactly one of the two runs at a time. A script that
// waits for the user (alert, confirm, prompt) suspends its task, and the
// driver goes on (the test answers the dialog) until it resumes the task;
// so a page's script can block as in a browser while the test it waits for
// runs. Tasks handed over while one is suspended wait for it to end.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace qx::host::engine::builtin {

class Strand {
 public:
  Strand();
  ~Strand();  // a suspended task is resumed as cancelled and left to unwind
  Strand(const Strand &) = delete;
  Strand &operator=(const Strand &) = delete;

  // From the driver: runs the task (and those queued behind it) until all
  // are done or one suspends. On the strand itself: runs it at once.
  void Run(std::function<void()> task);
  // From a task: hands the turn back until Resume. Answers false when the
  // strand is ending instead, and the task should unwind.
  bool Suspend();
  // From the driver: continues the suspended task until it ends or suspends.
  void Resume();

  bool Suspended() const;
  bool OnStrand() const { return std::this_thread::get_id() == worker_.get_id(); }

 private:
  void Work();
  void HandOver(std::unique_lock<std::mutex> &lock);

  mutable std::mutex mutex_;
  std::condition_variable turn_;
  bool workerTurn_ = false;
  bool suspended_ = false;
  bool ending_ = false;
  std::deque<std::function<void()>> tasks_;
  std::thread worker_;
};

}  // namespace qx::host::engine::builtin
