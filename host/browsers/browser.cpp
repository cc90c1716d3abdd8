/*
 * Keeps one engine page at a time on display in the browser's windows and passes page events and
 * window input on to its observers. Load and LoadHtml both have the engine make a page and hand it
 * to Show, which retires the old page and announces the new one. When a page unloads towards a
 * local target, the next Load is scheduled rather than run inside the notice.
 */
#include "host/browsers/browser.h"

#include <algorithm>

#include <qxwin/clock.h>

#include "host/browsers/link_target.h"
#include "qxcom/utf8.h"

namespace qx::host::browsers {

using qx::host::engine::Page;

template <typename Notice>
void Browser::Tell(Notice notice) {
  const std::vector<BrowserObserver *> observers = observers_;  // one may leave while told
  // An observer removed by an earlier one in this round is skipped; one added during it waits for
  // the next notice.
  for (BrowserObserver *observer : observers)
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) notice(*observer);
}

// A major version of 0 in the setup takes the default of the kind's profile.
Browser::Browser(const BrowserSetup &setup, DWORD processId, ProcessObject &process,
                 qx::host::engine::Engine &engine, std::shared_ptr<qx::host::desktop::Desktop> desktop)
    : kind_(setup.kind),
      majorVersion_(setup.majorVersion ? setup.majorVersion : ProfileOf(setup.kind).defaultMajorVersion),
      delays_(setup.delays),
      scriptErrors_(setup.scriptErrors),
      processId_(processId),
      process_(process),
      engine_(engine),
      windows_(std::move(desktop),
               {ProfileOf(setup.kind).flavour, processId, ProfileOf(setup.kind).title, setup.frame}) {
  windows_.WatchInput(this);
}

Browser::~Browser() {
  if (page_) Tell([this](BrowserObserver &o) { o.PageClosing(*this); });
  windows_.WatchInput(nullptr);
  windows_.Show(nullptr);
  if (page_) page_->RemoveObserver(*this);
}

qx::host::engine::PageOptions Browser::Options() const {
  qx::host::engine::PageOptions options;
  options.flavour = ProfileOf(kind_).flavour;
  options.delays = delays_;
  options.scriptErrors = scriptErrors_;
  return options;
}

Page &Browser::Load(const std::filesystem::path &file) {
  // The engine makes the page before Show runs, so a load that throws leaves the current page and
  // address_ as they were.
  Page &page = Show(engine_.LoadFile(file, Options()));
  const std::u8string absolute = std::filesystem::absolute(file).lexically_normal().u8string();
  address_ = qx::com::FromUtf8(std::string(absolute.begin(), absolute.end()));
  return page;
}

Page &Browser::LoadHtml(std::string_view utf8) {
  Page &page = Show(engine_.LoadHtml(utf8, Options()));
  address_.clear();
  return page;
}

Page &Browser::Show(std::unique_ptr<Page> page) {
  if (page_) {
    Tell([this](BrowserObserver &o) { o.PageClosing(*this); });
    page_->RemoveObserver(*this);
  }
  // The windows switch while the old page still exists, because the assignment to page_ destroys
  // it.
  windows_.Show(page.get());
  page_ = std::move(page);
  page_->AddObserver(*this);
  ++loads_;
  Tell([this](BrowserObserver &o) { o.PageLoaded(*this); });
  return *page_;
}

void Browser::RemoveObserver(BrowserObserver &observer) { std::erase(observers_, &observer); }

void Browser::Unloaded(const qx::com::WString &target) {
  // Resolved against the address of the page being left, so this must come before address_ is
  // overwritten.
  const std::optional<std::filesystem::path> next = LocalPageOf(target, address_);
  address_ = target;
  Tell([this](BrowserObserver &o) { o.PageUnloaded(*this); });
  if (!next) return;
  // Load replaces page_, so it waits until this notice has returned. The weak pointer turns the
  // task into a no-op if the browser is gone by then.
  qx::platform::ScheduleAfter(0, [alive = std::weak_ptr<Browser *>(alive_), file = *next] {
    const std::shared_ptr<Browser *> browser = alive.lock();
    if (!browser) return;
    try {
      (void)(*browser)->Load(file);
    } catch (const qx::host::engine::PageLoadError &) {
      // The page stays unloaded, as a browser shows an error page.
    }
  });
}

void Browser::ViewClicked(const qx::host::engine::MouseInput &input) {
  Tell([&](BrowserObserver &o) { o.ClickArriving(*this, input); });
}

void Browser::ViewKeys(const std::vector<KeyStroke> &strokes) {
  Tell([&](BrowserObserver &o) { o.KeysArriving(*this, strokes); });
}

void Browser::PopupClicked(const qx::host::engine::MouseInput &input) {
  Tell([&](BrowserObserver &o) { o.PopupClickArriving(*this, input); });
}

void Browser::ContentChanged() {
  Tell([this](BrowserObserver &o) { o.PageChanged(*this); });
}

}  // namespace qx::host::browsers
