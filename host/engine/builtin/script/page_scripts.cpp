/*
 * Runs a page's scripts inside its own heap and on its own strand. Load makes the heap, installs
 * the prelude, runs the script elements and then sends the load events; later events and timers
 * enter through the prelude's "dispatch" and "fire" functions, which PushEngineFunction fetches
 * and Enter calls. Errors meet in Report, which passes them to the page and, while loading, turns
 * a stop for the heap's limits into loadFailure_. Once that is set, Dispatch and FireTimer do
 * nothing more.
 */
#include "host/engine/builtin/script/page_scripts.h"

#include <qxwin/clock.h>

#include <fstream>
#include <sstream>

#include "host/engine/builtin/page_model.h"
#include "host/engine/builtin/script/markup_text.h"
#include "host/engine/builtin/script/page_natives.h"
#include "qxcom/utf8.h"

namespace qx::host::engine::builtin {

extern const char kPagePrelude[];

namespace {

// The literal is in two pieces because a hex escape takes every hex digit after it and would
// swallow the first "e" of "engine".
constexpr char kEngineKey[] =
    "\xFF"
    "engine";  // what the prelude answers, in the heap's stash
// An interval repeats no faster than this, as browsers clamp theirs, so a
// zero interval cannot hold the clock at one tick.
constexpr unsigned kShortestInterval = 4;

// Pushes the prelude's function `name` of the heap's stash.
void PushEngineFunction(duk_context *context, const char *name) {
  duk_push_heap_stash(context);
  duk_get_prop_string(context, -1, kEngineKey);
  duk_get_prop_string(context, -1, name);
  // The stack holds stash, engine object, function. Moving the function below the other two lets
  // one pop remove both and leave just the function.
  duk_insert(context, -3);
  duk_pop_2(context);
}

// A "src" that stays inside the page's folder: relative, and no step out.
std::optional<std::filesystem::path> ScriptFile(const std::filesystem::path &folder,
                                                const qx::com::WString &src) {
  // Normalised by text alone, so inner steps cancel out first: "js/../a.js" becomes "a.js" and is
  // accepted, while "js/../../a.js" becomes "../a.js" and is refused. The colon test also turns
  // away URLs and drive letters.
  const std::filesystem::path relative = std::filesystem::path(qx::com::ToUtf8(src)).lexically_normal();
  if (src.empty() || relative.is_absolute() || relative.has_root_name() ||
      src.find(u':') != qx::com::WString::npos)
    return std::nullopt;
  for (const auto &step : relative)
    if (step == "..") return std::nullopt;
  return folder / relative;
}

}  // namespace

PageScripts::PageScripts(PageModel &page, std::weak_ptr<PageModel> self, const std::filesystem::path *folder,
                         qx::com::WString name, qx::com::WString address, const HeapLimits &limits)
    : page_(page),
      self_(std::move(self)),
      name_(std::move(name)),
      address_(std::move(address)),
      limits_(limits) {
  if (folder) folder_ = *folder;
}

PageScripts::~PageScripts() = default;

bool PageScripts::Wanted(const DomTree &tree) {
  for (const DomNode &node : tree.nodes) {
    if (node.Is("script")) return true;
    // Longer than two characters, so an attribute named just "on" does not count.
    for (const auto &[name, value] : node.attributes)
      if (name.size() > 2 && name.compare(0, 2, "on") == 0) return true;
  }
  return false;
}

void PageScripts::Load() {
  // The whole load is one task, so the heap is made on the strand's thread. If a script opens a
  // dialog, Run returns with the rest of the load still pending.
  Run([this] {
    loading_ = true;
    heap_ = std::make_unique<PageHeap>(limits_);
    Install();
    if (loadFailure_) return;
    // The ids are gathered before anything runs, since a script may add or remove elements;
    // scripts added during the load are not picked up here.
    std::vector<ElementId> scripts;
    for (ElementId id : page_.ElementsInOrder())
      if (page_.Tree()[id].Is("script")) scripts.push_back(id);
    for (ElementId script : scripts) {
      RunScript(script);
      if (loadFailure_) return;
    }
    Dispatch(-1, "DOMContentLoaded", {});
    if (!loadFailure_) Dispatch(-2, "load", {});
    loading_ = false;
  });
  // Thrown here and not inside the task, where it would leave the worker's thread function and end
  // the process.
  if (loadFailure_) throw PageLoadError(*loadFailure_);
}

void PageScripts::Install() {
  duk_context *context = heap_->Context();
  // The stash stays at the bottom during the whole installation, so the prelude's answer can be
  // stored in it at the end; the failure paths therefore pop two values, the error and the stash.
  duk_push_heap_stash(context);
  heap_->StartEntry();
  if (duk_peval_string(context, kPagePrelude) != 0) {
    loadFailure_ = std::string("the page's prelude failed: ") + duk_safe_to_string(context, -1);
    duk_pop_2(context);
    return;
  }
  // The prelude's source evaluates to a function, which gets the natives and the global object as
  // its two arguments.
  PushPageNatives(context, *this);
  duk_push_global_object(context);
  if (duk_pcall(context, 2) != 0) {
    loadFailure_ = std::string("the page's prelude failed: ") + duk_safe_to_string(context, -1);
    duk_pop_2(context);
    return;
  }
  duk_put_prop_string(context, -2, kEngineKey);
  duk_pop(context);
}

void PageScripts::RunScript(ElementId script) {
  const DomNode &node = page_.Tree()[script];
  // A missing or empty type means JavaScript. A script of another type, such as
  // "application/json", is skipped without an error.
  if (const qx::com::WString *type = node.Attribute("type");
      type && !type->empty() && *type != u"text/javascript" && *type != u"application/javascript")
    return;
  std::string source;
  std::string file = qx::com::ToUtf8(name_);
  if (const qx::com::WString *src = node.Attribute("src")) {
    const auto path = folder_ ? ScriptFile(*folder_, *src) : std::nullopt;
    std::ifstream in(path ? *path : std::filesystem::path(), std::ios::binary);
    if (!path || !in) {
      // A refused path and an unreadable file are reported alike, and the scripts after this one
      // still run.
      page_.ScriptFailed({name_, 0, u"The script " + *src + u" cannot be loaded from the page's folder."});
      return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    source = text.str();
    file = qx::com::ToUtf8(*src);
  } else {
    // Lines counted from the page's top, as a browser reports them.
    const unsigned line = node.children.empty() ? 1 : page_.Tree()[node.children.front()].line;
    source.assign(line > 1 ? line - 1 : 0, '\n');
    source += qx::com::ToUtf8(TextContent(page_.Tree(), script));
  }
  duk_context *context = heap_->Context();
  heap_->StartEntry();
  duk_push_lstring(context, source.data(), source.size());
  duk_push_string(context, file.c_str());
  // Compiling and calling both leave exactly one value, a result or an error, so the single pop
  // below fits each case. A failed compile skips the call.
  if (duk_pcompile(context, DUK_COMPILE_EVAL) != 0 || duk_pcall(context, 0) != 0) Report(-1);
  duk_pop(context);
}

bool PageScripts::Enter(duk_idx_t arguments) {
  duk_context *context = heap_->Context();
  heap_->StartEntry();
  const bool done = duk_pcall(context, arguments) == 0;
  if (!done) Report(-1);
  // A call that failed answers false, whatever is on the stack; for a timer that means it is not
  // scheduled again.
  const bool answer = done && duk_to_boolean(context, -1);
  duk_pop(context);
  return answer;
}

bool PageScripts::Dispatch(ElementId target, std::string_view type, qx::com::WStringView key) {
  // Without a working heap no handler can object, so the default action goes ahead.
  if (!heap_ || loadFailure_) return true;
  if (!OnThread()) {
    // From the driver: as a task of its own; a handler waiting for a dialog
    // cannot prevent anything any more.
    Run([this, target, type = std::string(type), key = qx::com::WString(key)] {
      // Now on the strand, this call takes the direct path below. The task owns copies of type and
      // key, because it may be queued until after the caller's views have ended.
      Dispatch(target, type, key);
    });
    return true;
  }
  duk_context *context = heap_->Context();
  PushEngineFunction(context, "dispatch");
  duk_push_int(context, target);
  duk_push_lstring(context, type.data(), type.size());
  PushText(context, key);
  return Enter(3);
}

int PageScripts::StartTimer(unsigned delay, bool repeat) {
  const int timer = nextTimer_++;
  // An interval of 0 is raised to 4, while a single timer of 0 stays at 0.
  Schedule(timer, repeat ? std::max(delay, kShortestInterval) : delay, repeat);
  return timer;
}

// The page being gone (unloaded or dropped) ends its timers; until then its
// scripts are there.
void PageScripts::Schedule(int timer, unsigned delay, bool repeat) {
  // The weak pointer keeps a pending timer from holding the page alive.
  qx::platform::ScheduleAfter(delay, [page = self_, scripts = this, timer, delay, repeat] {
    if (const std::shared_ptr<PageModel> alive = page.lock(); alive && !alive->Gone())
      alive->RunPageTask([scripts, timer, delay, repeat] { scripts->FireTimer(timer, delay, repeat); });
  });
}

void PageScripts::FireTimer(int timer, unsigned delay, bool repeat) {
  if (!heap_ || loadFailure_) return;
  duk_context *context = heap_->Context();
  PushEngineFunction(context, "fire");
  duk_push_int(context, timer);
  duk_push_boolean(context, repeat);
  // The next round is scheduled after the handler has run, under the same timer number, and only
  // if "fire" answered true.
  if (Enter(2)) Schedule(timer, delay, repeat);
}

bool PageScripts::WaitForDialog() {
  // Lets DialogClosed tell a script that waits for a dialog from none waiting. It needs no lock of
  // its own, as the strand lets only one of the two threads run at a time.
  waitingForDialog_ = true;
  const bool answered = strand_.Suspend();
  waitingForDialog_ = false;
  return answered;
}

void PageScripts::DialogClosed() {
  if (waitingForDialog_) strand_.Resume();
}

// The error at `index`: a script's own error with its file and line, or a
// stop for the heap's limits, which at load fails the page.
void PageScripts::Report(duk_idx_t index) {
  duk_context *context = heap_->Context();
  // Made absolute first, because the property reads below push values and -1 would then mean
  // something else.
  index = duk_normalize_index(context, index);
  PageScriptError error{name_, 0, {}};
  if (duk_is_error(context, index)) {
    if (duk_get_prop_string(context, index, "fileName") && duk_is_string(context, -1))
      error.file = qx::com::FromUtf8(duk_get_string(context, -1));
    duk_pop(context);
    if (duk_get_prop_string(context, index, "lineNumber")) error.line = duk_to_int(context, -1);
    duk_pop(context);
  }
  error.message = qx::com::FromUtf8(duk_safe_to_string(context, index));
  if (heap_->Stopped() != HeapStop::kNone) {
    const std::string where =
        qx::com::ToUtf8(error.file) + (error.line ? ", line " + std::to_string(error.line) : "");
    const std::string text = "The page's script at " + where + " was stopped: " + heap_->StopText();
    if (loading_) loadFailure_ = text;
    error.message = qx::com::FromUtf8(text);
  }
  page_.ScriptFailed(std::move(error));
}

}  // namespace qx::host::engine::builtin
