// The scripts of one built-in page: its own interpreter (PageHeap) on its
// own thread (Strand), the page's DOM over the page model's nodes, events,
// timers on the run's clock and the page dialogs. The host's helpers the
// DOM is built from stay in a closure of the page's prelude, out of the
// page scripts' reach.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "host/engine/builtin/dom_tree.h"
#include "host/engine/builtin/script/page_heap.h"
#include "host/engine/builtin/script/strand.h"
#include "host/engine/engine.h"

namespace qx::host::engine::builtin {

class PageModel;

class PageScripts {
 public:
  // `folder` is where "src" scripts may come from (none: no file may be
  // read); `name` is what errors of inline scripts name; `address` is the
  // page's location.
  PageScripts(PageModel &page, std::weak_ptr<PageModel> self, const std::filesystem::path *folder,
              qx::com::WString name, qx::com::WString address, const HeapLimits &limits = {});
  ~PageScripts();

  // A page with a script element or an "on..." attribute has scripts.
  static bool Wanted(const DomTree &tree);

  // The scripts in document order, then DOMContentLoaded and load. Throws
  // PageLoadError when one ran past the heap's limits.
  void Load();
  void Run(std::function<void()> task) { strand_.Run(std::move(task)); }
  bool OnThread() const { return strand_.OnStrand(); }
  // On the scripts' thread: tells the handlers; false when one prevented the default.
  bool Dispatch(ElementId target, std::string_view type, qx::com::WStringView key);
  // A dialog the test answered: the script that waits for it goes on.
  void DialogClosed();

  // For the natives (page_natives.cpp).
  PageModel &Page() { return page_; }
  const std::filesystem::path *Folder() const { return folder_ ? &*folder_ : nullptr; }
  const qx::com::WString &Address() const { return address_; }
  // Waits for the open dialog to be answered; false when the page is ending.
  bool WaitForDialog();
  int StartTimer(unsigned delay, bool repeat);
  // Calls the function on the top of the stack (with `arguments` below it,
  // pushed before it) as an entry of its own; reports what it throws.
  bool Enter(duk_idx_t arguments);
  void Report(duk_idx_t error);

 private:
  void Install();
  void RunScript(ElementId script);
  void Schedule(int timer, unsigned delay, bool repeat);
  void FireTimer(int timer, unsigned delay, bool repeat);

  PageModel &page_;
  std::weak_ptr<PageModel> self_;
  std::optional<std::filesystem::path> folder_;
  qx::com::WString name_;
  qx::com::WString address_;
  HeapLimits limits_;
  std::unique_ptr<PageHeap> heap_;  // made and used on the strand only
  std::optional<std::string> loadFailure_;
  bool waitingForDialog_ = false;
  bool loading_ = false;
  int nextTimer_ = 1;
  Strand strand_;  // last: it ends first, while everything its task uses is there
};

}  // namespace qx::host::engine::builtin
