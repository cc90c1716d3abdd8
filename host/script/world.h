// What a test script needs from the simulated world: browsers that open page
// files, the test objects (or DOM elements) of a page's elements picked by
// a selector, and a picture of the screen for the report. The runner talks
// to browsers only through this, so it does not care who builds them.
#pragma once
#include <oaidl.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "host/browsers/browser_kind.h"
#include "host/engine/page_dialog.h"
#include "host/render/picture.h"
#include "qxcom/com_ptr.h"

namespace qx::host::script {

// A page that cannot be opened, a page or selector that names nothing; the
// text says what.
class WorldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ElementView {
  kTestObject,  // the test object attached to the element's node, highest priority first; else the element
  kElement,     // the DOM element itself
};

using browsers::NamedBrowser;

// A dialog a page shows: the browser's name, the page's number and the dialog.
struct ShownDialog {
  std::string browser;
  int page = 0;
  engine::DialogKind kind = engine::DialogKind::kAlert;
  qx::com::WString message;
};

class World {
 public:
  virtual ~World() = default;
  // Opens the file in that browser (started on first use) and answers the
  // page's number in it, from 1. Throws WorldError.
  virtual int Open(const NamedBrowser &browser, const std::filesystem::path &file) = 0;
  // As Open, for a page given as its HTML (UTF-8).
  virtual int OpenHtml(const NamedBrowser &browser, std::string_view html) = 0;
  // The pages the browser opened; 0 when it never started.
  virtual int PageCount(const NamedBrowser &browser) const = 0;
  // The elements the selector matches, in document order. Throws WorldError
  // for a page that does not exist or a selector that cannot be read.
  virtual std::vector<qx::com::ComPtr<IDispatch>> Find(const NamedBrowser &browser, int page,
                                                       std::string_view selector, ElementView view) = 0;
  // The host's own control object (its mouse actions) of the first element
  // the selector matches, which it has whether or not a plug-in attached a
  // test object. Throws WorldError as Find does, and when nothing matches.
  virtual qx::com::ComPtr<IUnknown> Control(const NamedBrowser &browser, int page,
                                            std::string_view selector) = 0;
  // The test object of the dialog the page shows, highest priority first.
  // Throws WorldError when the page shows none or nothing took it.
  virtual qx::com::ComPtr<IDispatch> Dialog(const NamedBrowser &browser, int page) = 0;
  // The dialogs the pages shown show now.
  virtual std::vector<ShownDialog> ShownDialogs() const = 0;
  // Closes the page's dialog as its OK (accept) or Cancel button does.
  // Throws WorldError when the page shows none.
  virtual void CloseDialog(const NamedBrowser &browser, int page, bool accept) = 0;
  // The simulated screen as it stands.
  virtual qx::host::render::Picture Screen() = 0;
  // The picture for the log at an error: the window of the browser whose
  // element `actedOn` is (a test object, the host's control object or the
  // element itself), with the element marked; without such an element, a
  // browser's window as it stands; with no browser, the screen.
  virtual qx::host::render::Picture ErrorPicture(IUnknown *actedOn) = 0;
};

}  // namespace qx::host::script
