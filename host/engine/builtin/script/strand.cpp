/*
 * Passes one turn between the driver's thread and the worker, with workerTurn_ saying whose it is.
 * Run, when called by the driver, and Resume give the turn away and block in HandOver until it
 * returns, which happens when the queue is empty or a task calls Suspend.
 */
#include "host/engine/builtin/script/strand.h"

namespace qx::host::engine::builtin {

Strand::Strand() : worker_([this] { Work(); }) {}

Strand::~Strand() {
  {
    std::unique_lock lock(mutex_);
    ending_ = true;
    tasks_.clear();
    // Wakes the worker whether it is idle in Work or inside Suspend; both look at ending_ next.
    workerTurn_ = true;
  }
  turn_.notify_all();
  worker_.join();
}

void Strand::Run(std::function<void()> task) {
  if (OnStrand()) {
    task();
    return;
  }
  std::unique_lock lock(mutex_);
  tasks_.push_back(std::move(task));
  if (!suspended_) HandOver(lock);
}

void Strand::Resume() {
  std::unique_lock lock(mutex_);
  if (!suspended_) return;
  suspended_ = false;
  HandOver(lock);
}

bool Strand::Suspend() {
  std::unique_lock lock(mutex_);
  if (ending_) return false;
  suspended_ = true;
  workerTurn_ = false;
  turn_.notify_all();
  turn_.wait(lock, [this] { return workerTurn_; });
  return !ending_;
}

bool Strand::Suspended() const {
  std::lock_guard lock(mutex_);
  return suspended_;
}

void Strand::HandOver(std::unique_lock<std::mutex> &lock) {
  workerTurn_ = true;
  turn_.notify_all();
  turn_.wait(lock, [this] { return !workerTurn_; });
}

void Strand::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    turn_.wait(lock, [this] { return workerTurn_; });
    if (ending_) return;
    while (!tasks_.empty() && !ending_) {
      std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      // The task runs unlocked, since it may call Suspend, which takes the same mutex.
      lock.unlock();
      task();
      lock.lock();
    }
    if (ending_) return;
    workerTurn_ = false;
    turn_.notify_all();
  }
}

}  // namespace qx::host::engine::builtin
