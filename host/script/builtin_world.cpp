/*
 * Runs test pages in simulated browsers and answers a script's questions about them. A browser is
 * started on first use and kept in started_ under its name, together with the nodes built for its
 * pages. A page's number is the browser's load count after loading it, so the number alone tells
 * whether that page is still the current one. Queries about a page go through ShownNodes, which
 * throws WorldError for any other page, and then match selectors against a snapshot of the page's
 * elements. For a failure, ErrorPicture takes the whole desktop and marks the browser and element
 * concerned.
 */
#include "host/script/builtin_world.h"

#include "host/engine/builtin/builtin_engine.h"
#include "host/engine/selector.h"
#include "host/render/marked_window.h"
#include "host/script/journal.h"
#include "qxcom/query.h"
#include "qxcom/utf8.h"

namespace qx::host::script {
namespace {

using qx::com::ComPtr;

// Keeps the order of the entries, and leaves out those without a plug-in object or whose
// initialisation returned a failure code.
webnodes::Plugins InitialisedPlugins(const std::vector<PluginEntry> &entries) {
  webnodes::Plugins plugins;
  for (const auto &entry : entries)
    if (entry.plugin && SUCCEEDED(entry.initialized)) plugins.push_back(entry.plugin);
  return plugins;
}

}  // namespace

// plugins_ is filled once here, so a plug-in added to the caller's list later gets no part in the
// nodes. browsers_ holds on to *engine_, so engine_ must stay declared before it: members are
// built in declaration order and destroyed in reverse.
BuiltinWorld::BuiltinWorld(Host &host, const std::vector<PluginEntry> &plugins,
                           std::unique_ptr<engine::Engine> engine)
    : host_(host),
      plugins_(InitialisedPlugins(plugins)),
      engine_(engine ? std::move(engine) : std::make_unique<engine::builtin::BuiltinEngine>()),
      browsers_(host, *engine_) {}

// The nodes go before the browsers that show their pages.
BuiltinWorld::~BuiltinWorld() {
  for (auto &[kind, started] : started_) started.nodes.reset();
}

BuiltinWorld::Started &BuiltinWorld::Start(const NamedBrowser &browser) {
  // The lookup adds an empty entry for a new name. If Open throws below, the browser pointer stays
  // null and the next Start tries again.
  Started &started = started_[browser.name];
  if (!started.browser) {
    browsers::BrowserSetup setup;
    setup.kind = browser.kind;
    setup.majorVersion = browser.majorVersion;
    // A page's own script error is a warning, and the test goes on.
    setup.scriptErrors = [this](const engine::PageScriptError &error) {
      WriteLogEntry(
          host_.Log(), LogEntryKind::kWarning, u"The page's script failed: " + error.message,
          error.line ? error.file + u", line " + qx::com::FromUtf8(std::to_string(error.line)) : error.file);
    };
    setup.delays = pageDelays_;
    started.browser = &browsers_.Open(setup);
    // The nodes refer to the browser, so they can only be made once Open has returned it.
    started.nodes = std::make_unique<browsers::BrowserNodes>(
        host_, *started.browser, [this] { return plugins_; }, &browsers_.Input());
  }
  return started;
}

// Shared by Open and OpenHtml, which differ only in the load they pass in. Any standard exception
// from the load becomes a WorldError that names the page.
int BuiltinWorld::Show(const NamedBrowser &browser, const std::string &what,
                       const std::function<void(browsers::Browser &)> &load) {
  Started &started = Start(browser);
  try {
    load(*started.browser);
  } catch (const std::exception &error) {
    throw WorldError("The page " + what + " cannot be opened: " + error.what() + ".");
  }
  // Reached only when the load succeeded; after a failed one the browser is not brought forward.
  started.browser->Activate();
  // The load count serves as the new page's number: the first page of a browser is 1, the next 2.
  return started.browser->Loads();
}

int BuiltinWorld::Open(const NamedBrowser &browser, const std::filesystem::path &file) {
  return Show(browser, file.string(), [&file](browsers::Browser &shown) { shown.Load(file); });
}

// The lambda holds only a view of the text. That is enough because Show runs it before returning.
int BuiltinWorld::OpenHtml(const NamedBrowser &browser, std::string_view html) {
  return Show(browser, "of the data: URL", [html](browsers::Browser &shown) { shown.LoadHtml(html); });
}

// Does not start the browser: one that was never used answers 0.
int BuiltinWorld::PageCount(const NamedBrowser &browser) const {
  auto found = started_.find(browser.name);
  return found == started_.end() ? 0 : found->second.browser->Loads();
}

webnodes::PageNodes &BuiltinWorld::ShownNodes(const NamedBrowser &browser, int page) const {
  auto found = started_.find(browser.name);
  // After three loads, pages 0 and 4 end here, page 2 fails the check below, and page 3 passes
  // both.
  if (found == started_.end() || page < 1 || page > found->second.browser->Loads())
    throw WorldError("The browser " + std::string(browser.name) + " has no page " + std::to_string(page) +
                     ".");
  const Started &started = found->second;
  webnodes::PageNodes *nodes = started.nodes->Nodes();
  // Even the newest number is refused when the browser has no current page or no nodes for it.
  // Callers rely on this and use CurrentPage() without a null check.
  if (page != started.browser->Loads() || !started.browser->CurrentPage() || !nodes)
    throw WorldError("The page " + std::to_string(page) + " of the browser " + browser.name +
                     " is no longer shown.");
  return *nodes;
}

std::vector<std::pair<engine::ElementEntry, Node *>> BuiltinWorld::Matches(const NamedBrowser &browser,
                                                                           int page,
                                                                           std::string_view selector) {
  webnodes::PageNodes &nodes = ShownNodes(browser, page);
  // One snapshot serves both the matching and the answer, so an index from the selector engine
  // fits entries as well.
  const std::vector<engine::ElementEntry> entries =
      started_.at(browser.name).browser->CurrentPage()->Elements();
  std::vector<engine::SelectorElement> elements;
  std::map<engine::ElementId, int> indexes;
  for (const auto &entry : entries) {
    // The selector engine wants each parent as an index into the same list. For html, body and p
    // nested in that order the parents are -1, 0 and 1. An element whose parent was not listed
    // before it gets -1, like a root.
    elements.push_back({entry.object, indexes.count(entry.parent) ? indexes[entry.parent] : -1});
    indexes[entry.id] = static_cast<int>(elements.size() - 1);
  }
  std::vector<std::pair<engine::ElementEntry, Node *>> matches;
  try {
    // The node may be null, so callers check it before use.
    for (size_t index : engine::MatchSelector(engine::ParseSelector(selector), elements))
      matches.emplace_back(entries[index], nodes.ElementNode(entries[index].id));
  } catch (const engine::SelectorError &error) {
    throw WorldError(error.what());
  }
  return matches;
}

std::vector<ComPtr<IDispatch>> BuiltinWorld::Find(const NamedBrowser &browser, int page,
                                                  std::string_view selector, ElementView view) {
  std::vector<ComPtr<IDispatch>> found;
  for (const auto &[entry, node] : Matches(browser, page, selector)) {
    ComPtr<IDispatch> object = entry.object;
    // An element without a node or without an attached test object is answered by the engine's own
    // element object, so the result has one object for each match.
    if (view == ElementView::kTestObject && node)
      if (auto attached = node->TestObject()) object = attached;
    found.push_back(object);
  }
  return found;
}

// Takes the first match in document order and ignores the rest. No match and a match without a
// control object are separate errors.
ComPtr<IUnknown> BuiltinWorld::Control(const NamedBrowser &browser, int page, std::string_view selector) {
  const auto matches = Matches(browser, page, selector);
  if (matches.empty())
    throw WorldError("No element of the page " + std::to_string(page) + " matches \"" +
                     std::string(selector) + "\".");
  ComPtr<IUnknown> control;
  // The result code is dropped because a control left null already says that there is none.
  if (Node *node = matches.front().second)
    (void)node->GetExtension(kPrimaryControlExtension, control.ReleaseAndGetAddressOf());
  if (!control) throw WorldError("The element \"" + std::string(selector) + "\" has no control object.");
  return control;
}

ComPtr<IDispatch> BuiltinWorld::Dialog(const NamedBrowser &browser, int page) {
  // A page without a dialog is told apart from a dialog for which no test object was made.
  Node *dialog = ShownNodes(browser, page).DialogNode();
  if (!dialog) throw WorldError("The page " + std::to_string(page) + " shows no dialog.");
  ComPtr<IDispatch> object = dialog->TestObject();
  if (!object) throw WorldError("No plug-in made a test object of the dialog the page shows.");
  return object;
}

std::vector<ShownDialog> BuiltinWorld::ShownDialogs() const {
  std::vector<ShownDialog> shown;
  for (const auto &[name, started] : started_) {
    // Looks at each browser's current page only, and passes over browsers that have none.
    const engine::Page *page = started.browser ? started.browser->CurrentPage() : nullptr;
    if (const engine::PageDialog *dialog = page ? page->Dialog() : nullptr)
      shown.push_back({name, started.browser->Loads(), dialog->kind, dialog->message});
  }
  return shown;
}

void BuiltinWorld::CloseDialog(const NamedBrowser &browser, int page, bool accept) {
  (void)ShownNodes(browser, page);
  // ShownNodes was called only for its checks: it has made sure that the entry exists and that the
  // current page is not null.
  engine::Page *shown = started_.at(browser.name).browser->CurrentPage();
  if (!shown->Dialog()) throw WorldError("The page " + std::to_string(page) + " shows no dialog.");
  shown->CloseDialog(accept);
}

qx::host::render::Picture BuiltinWorld::Screen() { return browsers_.Desktop().ScreenPicture(); }

std::optional<qx::host::render::Area> BuiltinWorld::ScreenRectOf(const Started &started,
                                                                 IUnknown *object) const {
  engine::Page *page = started.browser->CurrentPage();
  webnodes::PageNodes *nodes = started.nodes->Nodes();
  if (!object || !page || !nodes) return std::nullopt;
  // COM promises a stable pointer only for IUnknown, so two interface pointers belong to the same
  // object exactly when their IUnknown pointers are equal.
  const ComPtr<IUnknown> identity = qx::com::TryQuery<IUnknown>(object);
  const auto same = [&identity](IUnknown *other) {
    return other && qx::com::TryQuery<IUnknown>(other).Get() == identity.Get();
  };
  for (const engine::ElementEntry &entry : page->Elements()) {
    Node *node = nodes->ElementNode(entry.id);
    ComPtr<IUnknown> control;
    if (node) (void)node->GetExtension(kPrimaryControlExtension, control.ReleaseAndGetAddressOf());
    // The caller may hold the engine's element, the attached test object or the control object;
    // any of the three identifies the element.
    if (!same(entry.object.Get()) && !(node && (same(node->TestObject().Get()) || same(control.Get()))))
      continue;
    const std::optional<engine::Rect> rect = page->ElementRect(entry.id);
    // The element was found but has no box, so there is nothing to mark and the search ends.
    if (!rect) return std::nullopt;
    const engine::Rect onScreen = rect->Moved(page->Placed().viewOrigin.x, page->Placed().viewOrigin.y);
    return qx::host::render::Area{onScreen.left, onScreen.top, onScreen.right, onScreen.bottom};
  }
  return std::nullopt;
}

qx::host::render::Picture BuiltinWorld::ErrorPicture(IUnknown *actedOn) {
  const Started *shown = nullptr;
  std::optional<qx::host::render::Area> element;
  for (const auto &[name, started] : started_) {
    if (!started.browser->CurrentPage()) continue;
    // The first browser by name with a page is the fallback; a browser that shows the element
    // replaces it and ends the search.
    if (!shown) shown = &started;
    if ((element = ScreenRectOf(started, actedOn))) {
      shown = &started;
      break;
    }
  }
  qx::host::render::Picture screen = Screen();
  RECT frame{};
  // Without a browser to frame, or when its window rectangle cannot be read, the plain screen is
  // the answer.
  if (!shown || !GetWindowRect(shown->browser->TopWindow(), &frame)) return screen;
  return qx::host::render::MarkedWindow(screen, {frame.left, frame.top, frame.right, frame.bottom}, element);
}

}  // namespace qx::host::script
