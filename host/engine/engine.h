// A browser engine behind the seam: it loads pages that answer Page. The
// flavour says which browser the page plays (what its window object answers,
// how its pop-ups look); the delays how long its reactions take.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/engine/page.h"

namespace qx::host::engine {

enum class Flavour { kChrome, kChromiumOpera, kPrestoOpera, kSafari };

// Milliseconds on the clock from an input to its effect. Effects of inputs
// given one after another come in the same order.
struct Delays {
  unsigned popupOpen = 40;
  unsigned popupClose = 20;
  unsigned selection = 10;  // a pick, a highlight move, a list box click
  unsigned toggle = 10;     // check boxes and radio buttons
  unsigned typing = 5;      // each key
  unsigned scrolling = 10;
  unsigned unload = 60;
  unsigned dialog = 20;
  // The window's answer to each click or key, as a browser busy with its own
  // work takes it; a page given none is waited for until its reactions have
  // run.
  unsigned answer = kWindowAnswerTime;
};

// A page's own script failed: where and how. The page goes on.
struct PageScriptError {
  qx::com::WString file;  // the page's or the script's file name
  int line = 0;
  qx::com::WString message;
};

// A page that answers as soon as its input is handled: the built-in engine
// on the real clock, where nothing but the host waits for it.
inline constexpr Delays kAnswersAtOnce{0, 0, 0, 0, 0, 0, 0, 0, 0};

struct PageOptions {
  Flavour flavour = Flavour::kChrome;
  Delays delays;
  Placement placement;
  // Told of every error of the page's scripts, on the thread that drives the page.
  std::function<void(const PageScriptError &)> scriptErrors;
};

class PageLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Engine {
 public:
  virtual ~Engine() = default;
  // Throws PageLoadError when the page cannot be had.
  virtual std::unique_ptr<Page> LoadFile(const std::filesystem::path &file, const PageOptions &options) = 0;
  virtual std::unique_ptr<Page> LoadHtml(std::string_view utf8, const PageOptions &options) = 0;
};

}  // namespace qx::host::engine
