/*
 * Builds the script's `host`, `Log` and `Options` globals and the prototypes behind the objects
 * that `host` hands out. Browser, page, control and button objects hold no native pointer: they
 * carry hidden keys (browser name, page number, selector), which their methods read back from
 * `this` before asking the session's world again. Test objects and DOM elements go out as dispatch
 * proxies instead. The native functions do their session work inside Guarded and report failures
 * as ScriptError, turning a WorldError into one first. InstallHostObjects has to run before any
 * object is pushed, because PushWithPrototype looks the prototypes up in the global stash.
 */
#include "host/script/host_objects.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "host/script/call_site.h"
#include "host/script/member_call.h"
#include "host/script/dispatch_proxy.h"
#include "host/script/native_call.h"
#include "host/script/page_address.h"
#include "host/script/script_text.h"
#include "host/script/session.h"
#include "host/script/value_bridge.h"
#include "host/options/option_names.h"
#include "host/syntax/rendering_scheme.h"
#include "host_tree.h"
#include "host/text/guid_text.h"
#include "qxcom/bstr.h"
#include "qxcom/utf8.h"
#include "qxidentifiers.h"

namespace qx::host::script {
namespace {

// The leading 0xFF byte makes each of these a Duktape hidden symbol, which a script cannot write
// as an ordinary property name. The literal is split because a hex escape takes every hex digit
// that follows: joined to "browser", it would swallow the "b" as well.
constexpr const char *kBrowserKey =
    "\xFF"
    "browser";
constexpr const char *kPageKey =
    "\xFF"
    "page";
// The prototype keys name slots in the global stash, whereas the browser, page and selector keys
// sit on the script objects themselves.
constexpr const char *kBrowserPrototype =
    "\xFF"
    "browserPrototype";
constexpr const char *kPagePrototype =
    "\xFF"
    "pagePrototype";
constexpr const char *kSelectorKey =
    "\xFF"
    "selector";
constexpr const char *kControlPrototype =
    "\xFF"
    "controlPrototype";
constexpr const char *kDialogButtonsPrototype =
    "\xFF"
    "dialogButtonsPrototype";

std::string Utf8Of(qx::com::WStringView text) { return qx::com::ToUtf8(text); }

// Step("text") or Step(1) in the host's JavaScript path syntax.
std::string Step(const char *name, SyntaxArgument argument) {
  const RenderingScheme &scheme = *FindScheme(kJavaScriptScheme);
  return Utf8Of(RenderStep(scheme, {qx::com::FromUtf8(name), {std::move(argument)}}));
}

// The path as a script would write it, such as host.browser("chrome"). It ends up in log entries
// and error texts, so it uses the script's own syntax.
std::string BrowserPath(const NamedBrowser &browser) {
  return "host." + Step("browser", qx::com::FromUtf8(browser.name));
}
// Extends the browser's path, giving for example host.browser("chrome").page(2). The cast to LONG
// picks the numeric form of the step's argument, so the page number is not quoted.
std::string PagePath(const NamedBrowser &browser, int page) {
  return BrowserPath(browser) + "." + Step("page", static_cast<LONG>(page));
}

// Nothing is coerced: a number or a missing argument is refused, with `what` opening the message.
// Symbols need their own test because Duktape's API counts them as strings.
std::string StringArgument(duk_context *context, duk_idx_t index, const char *what) {
  if (!duk_is_string(context, index) || duk_is_symbol(context, index))
    throw ScriptError(std::string(what) + " must be a string.");
  return DisplayText(duk_get_string(context, index));
}

// Leaves the new object on top of the stack. Before duk_set_prototype the stack holds object,
// stash, prototype, so the object is at -3; that call pops the prototype and the last pop removes
// the stash.
void PushWithPrototype(duk_context *context, const char *prototype) {
  duk_push_object(context);
  duk_push_global_stash(context);
  duk_get_prop_string(context, -1, prototype);
  duk_set_prototype(context, -3);
  duk_pop(context);
}

// The name is stored twice: the hidden key is what the methods read, the visible "name" is for the
// script. A script that assigns to "name" therefore does not redirect the object to another
// browser.
void PushBrowser(duk_context *context, const NamedBrowser &browser) {
  PushWithPrototype(context, kBrowserPrototype);
  duk_push_string(context, browser.name);
  duk_put_prop_string(context, -2, kBrowserKey);
  duk_push_string(context, browser.name);
  duk_put_prop_string(context, -2, "name");
}

// As with a browser, the visible "number" is only a copy; the methods go by the hidden page key.
void PushPage(duk_context *context, const NamedBrowser &browser, int page) {
  PushWithPrototype(context, kPagePrototype);
  duk_push_string(context, browser.name);
  duk_put_prop_string(context, -2, kBrowserKey);
  duk_push_int(context, page);
  duk_put_prop_string(context, -2, kPageKey);
  duk_push_int(context, page);
  duk_put_prop_string(context, -2, "number");
}

// The value of a hidden key of `this`; -1 when `this` has none.
int ThisValue(duk_context *context, const char *key) {
  // duk_get_prop_string pushes undefined even when the key is missing, so two values are popped in
  // either case.
  duk_push_this(context);
  const int value = duk_get_prop_string(context, -1, key) ? duk_get_int(context, -1) : -1;
  duk_pop_2(context);
  return value;
}

// A script can call a method on a foreign object, as in page.find.call({}, "a"), so the hidden key
// is checked and the name looked up anew. The lookup comes before the pop because the string's
// pointer is only good while its value is reachable.
NamedBrowser ThisBrowser(duk_context *context) {
  duk_push_this(context);
  std::optional<NamedBrowser> browser;
  if (duk_get_prop_string(context, -1, kBrowserKey) && duk_is_string(context, -1))
    browser = browsers::BrowserNamed(duk_get_string(context, -1));
  duk_pop_2(context);
  if (!browser) throw ScriptError("This is no browser or page of the host.");
  return *browser;
}

duk_ret_t HostBrowser(duk_context *context) {
  return Guarded(context, [&]() -> duk_ret_t {
    // The run's browser is the default and is replaced only when an argument was given. A missing
    // argument arrives as undefined, since the function is registered with one parameter.
    NamedBrowser browser = SessionOf(context).Browser();
    if (!duk_is_undefined(context, 0)) {
      const std::string name = StringArgument(context, 0, "The browser's name");
      auto named = browsers::BrowserNamed(name);
      if (!named)
        throw ScriptError("There is no browser \"" + name + "\"; the browsers are " +
                          browsers::BrowserNames() + ".");
      browser = *named;
    }
    PushBrowser(context, browser);
    return 1;
  });
}

duk_ret_t BrowserOpen(duk_context *context) {
  return Guarded(context, [&]() -> duk_ret_t {
    const NamedBrowser browser = ThisBrowser(context);
    const std::string file = StringArgument(context, 0, "The page file");
    Session &session = SessionOf(context);
    // A relative file is resolved against the session's folder. The address carries either HTML
    // text, which is opened directly, or a file.
    const PageAddress address = ReadPageAddress(file, session.Folder());
    int page = 0;
    try {
      page = address.html ? session.GetWorld().OpenHtml(browser, *address.html)
                          : session.GetWorld().Open(browser, address.file);
    } catch (const WorldError &error) {
      throw ScriptError(error.what());
    }
    // Entries written while the page opened are taken now, so that they carry this call's line and
    // the browser's path rather than those of a later step.
    session.GetJournal().Take(CurrentCallSite(context), BrowserPath(browser));
    PushPage(context, browser, page);
    return 1;
  });
}

duk_ret_t BrowserPage(duk_context *context) {
  return Guarded(context, [&]() -> duk_ret_t {
    const NamedBrowser browser = ThisBrowser(context);
    const int count = SessionOf(context).GetWorld().PageCount(browser);
    // Without an argument this is the page opened last, because pages count from 1. After three
    // opens page() answers 3 and page(4) throws; before any open the default is 0, which the range
    // check below refuses.
    const int page = duk_is_undefined(context, 0) ? count : duk_to_int(context, 0);
    if (page < 1 || page > count)
      throw ScriptError(BrowserPath(browser) + " has no page " + std::to_string(page) + "; it opened " +
                        std::to_string(count) + ".");
    PushPage(context, browser, page);
    return 1;
  });
}

// page.find, page.dom and page.findAll: magic 0, 1, 2.
duk_ret_t PageFind(duk_context *context) {
  // One function serves three script names; the magic set in InstallHostObjects selects both the
  // name used in paths and the view asked of the world.
  const int magic = duk_get_current_magic(context);
  return Guarded(context, [&]() -> duk_ret_t {
    const NamedBrowser browser = ThisBrowser(context);
    const int page = ThisValue(context, kPageKey);
    const std::string selector = StringArgument(context, 0, "The selector");
    const char *name = magic == 1 ? "dom" : magic == 2 ? "findAll" : "find";
    const ElementView view = magic == 1 ? ElementView::kElement : ElementView::kTestObject;
    std::vector<qx::com::ComPtr<IDispatch>> found;
    try {
      found = SessionOf(context).GetWorld().Find(browser, page, selector, view);
    } catch (const WorldError &error) {
      throw ScriptError(error.what());
    }
    const std::string path = PagePath(browser, page) + "." + Step(name, qx::com::FromUtf8(selector));
    // findAll answers an empty array when nothing matches, while find and dom throw below. Each
    // element's path gets its zero-based index, so the second match of findAll("li") ends in [1].
    if (magic == 2) {
      const duk_idx_t array = duk_push_array(context);
      for (size_t i = 0; i < found.size(); ++i) {
        PushDispatchProxy(context, found[i].Get(), path + "[" + std::to_string(i) + "]");
        duk_put_prop_index(context, array, static_cast<duk_uarridx_t>(i));
      }
      return 1;
    }
    if (found.empty())
      throw ScriptError("No element of " + PagePath(browser, page) + " matches \"" + selector + "\".");
    PushDispatchProxy(context, found.front().Get(), path);
    return 1;
  });
}

duk_ret_t HostWait(duk_context *context) {
  return Guarded(context, [&]() -> duk_ret_t {
    // A missing or non-numeric argument becomes NaN. The range test is written as a negated
    // conjunction because every comparison with NaN is false, so NaN is refused too. The upper
    // bound, 24 hours, fits both DWORD and LONG.
    const double asked = duk_to_number(context, 0);
    if (!(asked >= 0 && asked <= 86400000))
      throw ScriptError("host.wait takes a number of milliseconds from 0 to 86400000.");
    const auto total = static_cast<DWORD>(asked);
    ProgressIndicator &progress = SessionOf(context).Progress();
    qx::com::Bstr message(OLESTR("Waiting as the test asks."));
    LONG id = 0;
    // The wait goes on even if the indicator cannot start; `shown` keeps Update and End from using
    // an id that was never given out.
    const bool shown = SUCCEEDED(progress.Start(message.Get(), 0, static_cast<LONG>(total), &id));
    // Elapsed time is an unsigned difference, so it stays right when the tick count wraps: from
    // 0xFFFFFFF0 to 0x10 is 32 ms.
    const DWORD start = GetTickCount();
    for (DWORD elapsed = 0; elapsed < total; elapsed = GetTickCount() - start) {
      if (shown) (void)progress.Update(id, static_cast<LONG>(elapsed));
      // Short slices let the indicator move, and the minimum keeps the last one from overshooting:
      // a wait of 120 sleeps about 50, 50 and 20. The loop condition guarantees elapsed < total,
      // so the subtraction cannot wrap.
      Sleep(std::min<DWORD>(50, total - elapsed));
    }
    if (shown) (void)progress.End(id);
    SessionOf(context).GetJournal().Take(CurrentCallSite(context), "");
    return 0;
  });
}

// Log.Message, Log.Warning and Log.Error: magic is the entry kind.
duk_ret_t LogWrite(duk_context *context) {
  const int kind = duk_get_current_magic(context);
  // Any value can be logged: duk_safe_to_string replaces it in place with its string form, and an
  // error thrown during the conversion becomes the text instead of propagating.
  duk_safe_to_string(context, 0);
  // Only the additional text treats undefined as empty. Without this step Log.Message("a") would
  // log "undefined" as its details.
  if (duk_is_undefined(context, 1)) {
    duk_push_string(context, "");
    duk_replace(context, 1);
  }
  duk_safe_to_string(context, 1);
  return Guarded(context, [&]() -> duk_ret_t {
    // Counted, so that a NUL in a text cuts nothing.
    auto text = [context](duk_idx_t index) {
      duk_size_t length = 0;
      const char *bytes = duk_get_lstring(context, index, &length);
      return FromScriptText(std::string_view(bytes, length));
    };
    SessionOf(context).GetJournal().Write(static_cast<LogEntryKind>(kind), text(0), text(1),
                                          CurrentCallSite(context), "");
    return 0;
  });
}

// Shared by get and set, so both accept the same spellings and fail with the same message, which
// lists the known names.
GUID OptionId(duk_context *context) {
  const std::string name = StringArgument(context, 0, "The option");
  if (auto id = NamedOption(name)) return *id;
  throw ScriptError("There is no option \"" + name + "\": name one by its GUID text, or as " + OptionNames() +
                    ".");
}

duk_ret_t OptionsGet(duk_context *context) {
  return Guarded(context, [&]() -> duk_ret_t {
    auto option = SessionOf(context).Options().Find(OptionId(context));
    // An option that is not found answers undefined to the script, since returning 0 means no
    // result value. Only an unknown name is an error.
    if (!option) return 0;
    if (option->kind == OptionKind::kTable) throw ScriptError("A table option cannot be read by a script.");
    if (auto failure = PushValue(context, option->value, "option")) throw ScriptError(*failure);
    return 1;
  });
}

duk_ret_t OptionsSet(duk_context *context) {
  return Guarded(context, [&]() -> duk_ret_t {
    const GUID id = OptionId(context);
    qx::com::Variant value;
    if (auto failure = ToValue(context, 1, value)) throw ScriptError(*failure);
    // The type is checked before Set, so a refused value leaves the option as it was.
    if (value.vt != VT_BOOL && value.vt != VT_I4 && value.vt != VT_R8 && value.vt != VT_BSTR)
      throw ScriptError("An option takes a Boolean, a number or a string.");
    SessionOf(context).Options().Set(id, value);
    return 0;
  });
}

// Expects the receiving object on top of the stack and leaves it there. Duktape pads missing
// arguments with undefined and drops extra ones to match `arguments`, which is why the functions
// can test their indexes without asking how many were passed.
void PutFunction(duk_context *context, const char *name, duk_c_function function, duk_idx_t arguments,
                 int magic = 0) {
  duk_push_c_function(context, function, arguments);
  duk_set_magic(context, -1, magic);
  duk_put_prop_string(context, -2, name);
}

// The browser and page of `this`, a page or its dialog's buttons, whose
// dialog the step now handles.
std::pair<NamedBrowser, int> TakeThisDialog(duk_context *context) {
  const NamedBrowser browser = ThisBrowser(context);
  const int page = ThisValue(context, kPageKey);
  // The dialog is marked as taken before the callers turn to the world, so it counts as handled
  // even if finding or closing it then fails.
  SessionOf(context).Dialogs().Take(browser.name, page);
  return {browser, page};
}

// In Step::kTakesDialog the name before :: is looked up among types and namespaces only, so the
// function Step of this file does not get in the way.
duk_ret_t PageDialog(duk_context *context) {
  return Guarded(
      context,
      [&]() -> duk_ret_t {
        const auto [browser, page] = TakeThisDialog(context);
        Session &session = SessionOf(context);
        qx::com::ComPtr<IDispatch> dialog;
        try {
          dialog = session.GetWorld().Dialog(browser, page);
        } catch (const WorldError &error) {
          throw ScriptError(error.what());
        }
        PushDispatchProxy(context, dialog.Get(), PagePath(browser, page) + ".dialog()");
        return 1;
      },
      Step::kTakesDialog);
}

// page.dialogButtons(): the host's own object of the buttons of the dialog
// the page shows, found again at each call; taking it handles the dialog.
duk_ret_t PageDialogButtons(duk_context *context) {
  return Guarded(
      context,
      [&]() -> duk_ret_t {
        const auto [browser, page] = TakeThisDialog(context);
        // The world is not asked for a dialog here, so a page that shows none is noticed only when
        // Accept or Dismiss tries to close it.
        PushWithPrototype(context, kDialogButtonsPrototype);
        duk_push_string(context, browser.name);
        duk_put_prop_string(context, -2, kBrowserKey);
        duk_push_int(context, page);
        duk_put_prop_string(context, -2, kPageKey);
        return 1;
      },
      Step::kTakesDialog);
}

// buttons.Accept() and buttons.Dismiss(): the dialog's OK or Cancel button
// (magic 1 accepts), then the delay between events.
duk_ret_t DialogButtonPress(duk_context *context) {
  const bool accept = duk_get_current_magic(context) == 1;
  return Guarded(
      context,
      [&]() -> duk_ret_t {
        const auto [browser, page] = TakeThisDialog(context);
        Session &session = SessionOf(context);
        try {
          session.GetWorld().CloseDialog(browser, page, accept);
        } catch (const WorldError &error) {
          throw ScriptError(error.what());
        }
        // The delay follows a successful close only, as a WorldError has already left the
        // function. The journal is taken after it, so entries written during the delay still
        // belong to this step.
        Sleep(session.Options().Milliseconds(qx::contract::kDelayBetweenEventsOption, 0));
        session.GetJournal().Take(CurrentCallSite(context), PagePath(browser, page) + ".dialogButtons()");
        return 0;
      },
      Step::kTakesDialog);
}

// page.control(selector): the host's own control object of the element,
// found again at each call, as the host finds an object of a path.
duk_ret_t PageControl(duk_context *context) {
  return Guarded(context, [&]() -> duk_ret_t {
    const NamedBrowser browser = ThisBrowser(context);
    const int page = ThisValue(context, kPageKey);
    const std::string selector = StringArgument(context, 0, "The selector");
    // The selector is stored without being matched, so a selector that finds nothing fails at
    // Click and not here. The three hidden keys are those ControlClick reads back.
    PushWithPrototype(context, kControlPrototype);
    duk_push_string(context, browser.name);
    duk_put_prop_string(context, -2, kBrowserKey);
    duk_push_int(context, page);
    duk_put_prop_string(context, -2, kPageKey);
    duk_push_string(context, selector.c_str());
    duk_put_prop_string(context, -2, kSelectorKey);
    return 1;
  });
}

// control.Click(x, y, shift): at the element's centre without a point, then
// the delay between events, as after every action the host plays.
duk_ret_t ControlClick(duk_context *context) {
  return Guarded(context, [&]() -> duk_ret_t {
    const NamedBrowser browser = ThisBrowser(context);
    const int page = ThisValue(context, kPageKey);
    duk_push_this(context);
    duk_get_prop_string(context, -1, kSelectorKey);
    // The selector is copied into a std::string before the pop, because Duktape owns the bytes and
    // may free them once the value leaves the stack.
    const std::string selector = duk_is_string(context, -1) ? duk_get_string(context, -1) : "";
    duk_pop_2(context);
    const auto number = [&](duk_idx_t index, LONG otherwise) {
      return duk_is_undefined(context, index) ? otherwise : static_cast<LONG>(duk_to_int(context, index));
    };
    // A coordinate left out is passed as -1 and a missing shift as 0: Click() plays (-1, -1, 0)
    // and Click(5, 7) plays (5, 7, 0).
    const LONG x = number(0, -1), y = number(1, -1), shift = number(2, 0);
    Session &session = SessionOf(context);
    qx::com::ComPtr<IUnknown> control;
    try {
      control = session.GetWorld().Control(browser, page, selector);
    } catch (const WorldError &error) {
      throw ScriptError(error.what());
    }
    CallOutcome outcome;
    auto mouse = control.Query<IqxMouseActions>();
    // A control without mouse actions is not thrown here: it becomes E_NOINTERFACE in the outcome,
    // so that SettleCall deals with it as with a failed click. The delay applies to successful
    // clicks only.
    outcome.result = mouse ? mouse->Click(x, y, shift) : E_NOINTERFACE;
    if (SUCCEEDED(outcome.result))
      Sleep(session.Options().Milliseconds(qx::contract::kDelayBetweenEventsOption, 0));
    SettleCall(context, outcome, "Click",
               PagePath(browser, page) + "." + Step("control", qx::com::FromUtf8(selector)), control.Get());
    return 0;
  });
}

}  // namespace

// Leaves the value stack as it found it: each put pops the object it stores, and the stash is
// popped once the prototypes are in place.
void InstallHostObjects(duk_context *context) {
  // The stash stays beneath each prototype while its functions are added, so -2 refers to the
  // prototype inside PutFunction and to the stash in the puts here. Scripts cannot reach the
  // stash.
  duk_push_global_stash(context);
  duk_push_object(context);
  PutFunction(context, "open", BrowserOpen, 1);
  PutFunction(context, "page", BrowserPage, 1);
  duk_put_prop_string(context, -2, kBrowserPrototype);
  duk_push_object(context);
  PutFunction(context, "find", PageFind, 1, 0);
  PutFunction(context, "dom", PageFind, 1, 1);
  PutFunction(context, "findAll", PageFind, 1, 2);
  PutFunction(context, "dialog", PageDialog, 0);
  PutFunction(context, "control", PageControl, 1);
  PutFunction(context, "dialogButtons", PageDialogButtons, 0);
  duk_put_prop_string(context, -2, kPagePrototype);
  duk_push_object(context);
  PutFunction(context, "Click", ControlClick, 3);
  duk_put_prop_string(context, -2, kControlPrototype);
  duk_push_object(context);
  // The magic is the `accept` flag that DialogButtonPress reads: 1 for OK, 0 for Cancel.
  PutFunction(context, "Accept", DialogButtonPress, 0, 1);
  PutFunction(context, "Dismiss", DialogButtonPress, 0, 0);
  duk_put_prop_string(context, -2, kDialogButtonsPrototype);
  duk_pop(context);

  duk_push_object(context);
  PutFunction(context, "browser", HostBrowser, 1);
  PutFunction(context, "wait", HostWait, 1);
  duk_put_global_string(context, "host");

  duk_push_object(context);
  // LogWrite casts the magic straight back to LogEntryKind, so only values of that enumeration may
  // be passed here.
  PutFunction(context, "Message", LogWrite, 2, static_cast<int>(LogEntryKind::kMessage));
  PutFunction(context, "Warning", LogWrite, 2, static_cast<int>(LogEntryKind::kWarning));
  PutFunction(context, "Error", LogWrite, 2, static_cast<int>(LogEntryKind::kError));
  duk_put_global_string(context, "Log");

  duk_push_object(context);
  PutFunction(context, "get", OptionsGet, 1);
  PutFunction(context, "set", OptionsSet, 2);
  duk_put_global_string(context, "Options");
}

}  // namespace qx::host::script
