/*
 * Drives one browser tab over the DevTools protocol and plays the parts the browser does not show:
 * drop-down lists and dialogs. ReadEvents turns the session's events into state, such as a dialog
 * that holds the page or a page that is gone, and into notices for the observers. Input goes
 * through React to the tab and ends in AfterInput, which reads the events it caused, picks up a
 * dialog a script asked for and reports a change. Questions go through Ask to scripts in the page,
 * and some answers are kept until the next change. Once Unload has marked the target gone, reads
 * come back empty and input is dropped.
 */
#include "host/engine/chromium/chromium_page.h"

#include <qxwin/clock.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "host/engine/chromium/page_scripts.h"
#include "host/engine/chromium/remote_object.h"
#include "host/report/png_image.h"
#include "qxcom/utf8.h"

namespace qx::host::engine::chromium {
namespace {

using nlohmann::json;
using qx::com::ComPtr;
using qx::host::render::Picture;

constexpr unsigned kEventReadingMs = 20;
constexpr int kWheelPixelsPerNotch = 100;
// The protocol's modifier bits.
constexpr int kShiftBit = 8;
constexpr int kControlBit = 2;

// Wraps a number the way the protocol passes a call argument: 7 becomes {"value": 7}.
json Value(std::int64_t value) { return json{{"value", value}}; }

// Rounds to the nearest pixel, halves away from zero: 10.5 gives 11 and -10.5 gives -11.
std::int32_t Pixel(const json &coordinate) {
  return static_cast<std::int32_t>(std::lround(coordinate.get<double>()));
}

// Takes the edges as left, top, right, bottom. Anything but an array of four is no rectangle,
// which covers the null that Ask returns for a page that went.
std::optional<Rect> RectOf(const json &edges) {
  if (!edges.is_array() || edges.size() != 4) return std::nullopt;
  return Rect{Pixel(edges[0]), Pixel(edges[1]), Pixel(edges[2]), Pixel(edges[3])};
}

// The name serves as both the key and the code of the event. An empty text marks a key that types
// nothing, which Key sends as a raw key press.
struct NamedKeyCode {
  NamedKey key;
  const char *name;
  int code;
  const char *text;
};
constexpr NamedKeyCode kNamedKeys[] = {
    {NamedKey::kDown, "ArrowDown", 40, ""}, {NamedKey::kUp, "ArrowUp", 38, ""},
    {NamedKey::kLeft, "ArrowLeft", 37, ""}, {NamedKey::kRight, "ArrowRight", 39, ""},
    {NamedKey::kHome, "Home", 36, ""},      {NamedKey::kEnd, "End", 35, ""},
    {NamedKey::kEnter, "Enter", 13, "\r"},  {NamedKey::kEscape, "Escape", 27, ""},
    {NamedKey::kTab, "Tab", 9, ""},         {NamedKey::kBackspace, "Backspace", 8, ""},
};

// Looked up with the type of a browser dialog and with the kind a page script asked for. A name
// not listed here, such as the browser's beforeunload, is shown as an alert in the first case and
// ignored in the second.
constexpr std::pair<std::string_view, DialogKind> kDialogKinds[] = {{"alert", DialogKind::kAlert},
                                                                    {"confirm", DialogKind::kConfirm},
                                                                    {"prompt", DialogKind::kPrompt},
                                                                    {"login", DialogKind::kLogin}};

const char *ButtonName(MouseButton button) {
  switch (button) {
    case MouseButton::kRight:
      return "right";
    case MouseButton::kMiddle:
      return "middle";
    default:
      return "left";
  }
}

}  // namespace

// Makes the tab, finds the session the browser attached to it and waits for the load. It returns a
// page that has loaded or one that its own dialog holds; otherwise it throws.
std::unique_ptr<ChromiumPage> ChromiumPage::Open(std::shared_ptr<DevToolsConnection> connection,
                                                 const std::string &url, const PageOptions &options) {
  const json made = connection->Call("Target.createTarget", {{"url", url}});
  const std::string targetId = made.value("targetId", "");
  std::string session;
  try {
    session = connection->AttachedSession(targetId);
  } catch (const ProtocolError &) {
    // The browser keeps no tab of a page that did not open.
    try {
      (void)connection->Call("Target.closeTarget", {{"targetId", targetId}});
    } catch (const std::exception &) {
    }
    throw;
  }
  // From here the page object owns the tab: when WaitForLoad throws, its destructor closes the
  // target.
  auto page = std::make_unique<ChromiumPage>(std::move(connection), targetId, std::move(session), options);
  page->WaitForLoad(url);
  return page;
}

ChromiumPage::ChromiumPage(std::shared_ptr<DevToolsConnection> connection, std::string targetId,
                           std::string session, const PageOptions &options)
    : connection_(connection),
      targetId_(std::move(targetId)),
      target_(std::make_shared<PageTarget>(std::move(connection), std::move(session))),
      options_(options) {}

// The target is shared with the proxies and can outlive the page, so the callbacks that capture
// this are taken out first. Marking it gone then tells whoever still holds it that there is no
// page. On a lost connection there is no one to ask for the closing.
ChromiumPage::~ChromiumPage() {
  target_->SetEventReader(nullptr);
  target_->SetChangeListener(nullptr);
  target_->MarkGone();
  if (connection_->Lost()) return;
  try {
    (void)connection_->Call("Target.closeTarget", {{"targetId", targetId_}});
  } catch (const std::exception &) {
    // A browser that is gone has closed it.
  }
}

// Ends in one of three ways: the page is complete, a dialog holds it and CloseDialog later goes on
// with FinishLoad, or a PageLoadError is thrown.
void ChromiumPage::WaitForLoad(const std::string &url) {
  // The page waits for the host until the last of these, and answers the
  // others only then. A page in the background paints no focus: every page
  // acts as the focused one.
  (void)connection_->CallTogether({{"Page.enable", json::object()},
                                   {"Runtime.enable", json::object()},
                                   {"Emulation.setFocusEmulationEnabled", {{"enabled", true}}},
                                   {"Emulation.setDeviceMetricsOverride", ViewSize()},
                                   {"Runtime.runIfWaitingForDebugger", json::object()}},
                                  target_->Session());
  target_->SetEventReader([this] { ReadEvents(); });
  target_->SetChangeListener([this] { Changed(); });
  const bool finished = FinishLoad();
  // Asked first, because FinishLoad also returns false for an unreachable address, and the error
  // about time would then hide the real reason.
  if (unreachable_) throw PageLoadError("the browser cannot load " + url);
  // A dialog the page opened while it loaded holds the rest of its load
  // until the test answers it.
  if (!finished && !target_->HeldForDialog())
    throw PageLoadError("the browser did not finish loading " + url + " in time");
  KeepReadingEvents();
}

// Polls document.readyState every 5 ms until it is "complete" or the connection's limit has
// passed. False means out of time, unreachable or held by a dialog; the caller tells them apart by
// unreachable_ and HeldForDialog. May be called again after a dialog is answered, with a new
// deadline each time.
bool ChromiumPage::FinishLoad() {
  const auto deadline = std::chrono::steady_clock::now() + connection_->Limit();
  for (bool complete = false; !complete;) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    ReadEvents();
    if (target_->HeldForDialog() || unreachable_) return false;
    const std::optional<json> state =
        target_->Input("Runtime.evaluate", {{"expression", "document.readyState"}, {"returnByValue", true}});
    if (!state) {
      ReadEvents();  // the dialog that holds the page
      return false;
    }
    complete = (*state)["result"].value("value", "") == "complete";
    if (!complete) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Takes the load's last events while loaded_ is still false. Read later, the load's own
  // navigation would count as the page leaving.
  ReadEvents();
  if (viewSizeStale_) SetViewSize();
  target_->MakeHostWorld(targetId_);
  (void)target_->Registry();
  // Set last: from here on ReadEvents takes a navigation of the main frame or the end of its
  // context as the end of the page.
  loaded_ = true;
  return true;
}

// With a scale factor of 1 a page pixel is a picture pixel, so Capture can use view coordinates as
// they are.
json ChromiumPage::ViewSize() const {
  return {{"width", options_.placement.viewWidth},
          {"height", options_.placement.viewHeight},
          {"deviceScaleFactor", 1},
          {"mobile", false}};
}

void ChromiumPage::SetViewSize() { (void)target_->Call("Emulation.setDeviceMetricsOverride", ViewSize()); }

void ChromiumPage::Place(const Placement &placement) {
  // A window that only moves needs no call: going from (0, 0) to (100, 50) with the view still 800
  // by 600 just stores the placement.
  const bool resized = placement.viewWidth != options_.placement.viewWidth ||
                       placement.viewHeight != options_.placement.viewHeight;
  options_.placement = placement;
  // A page that a dialog holds while it loads takes its size once it has loaded.
  if (resized && !loaded_) viewSizeStale_ = true;
  if (resized && !target_->Gone() && !target_->HeldForDialog()) SetViewSize();
}

template <typename Notice>
void ChromiumPage::Tell(Notice notice) {
  const std::vector<PageObserver *> observers = observers_;  // an observer may leave while told
  // Looked up again in the live list before each notice, as the pointer of an observer that left
  // may dangle. One that joins meanwhile hears from the next notice on.
  for (PageObserver *observer : observers)
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) notice(*observer);
}

// One notice for the changes up to the clock's next Sleep: an observer
// reads the whole page when told.
template <typename Notice>
void ChromiumPage::TellAtNextSleep(bool ChromiumPage::*pending, Notice notice) {
  // Three changes before one Sleep give one notice. The flag is cleared before the observers are
  // told, so a change that an observer makes asks for another.
  if (this->*pending) return;
  this->*pending = true;
  // The page can be destroyed before the callback runs; the weak pointer then no longer locks and
  // nothing is touched.
  qx::platform::ScheduleAfter(0, [alive = std::weak_ptr<ChromiumPage *>(alive_), pending, notice] {
    const std::shared_ptr<ChromiumPage *> page = alive.lock();
    if (!page) return;
    (*page)->*pending = false;
    if (!(*page)->target_->Gone()) (*page)->Tell(notice);
  });
}

void ChromiumPage::Changed() {
  // Forgotten at once although the observers hear later: a read in between must already see the
  // changed page.
  target_->Reads().Forget();
  if (popup_) {
    // A script wrote the selection: the open list's highlight follows it.
    const json state = Ask(scripts::kPopupOf, json::array({Value(popup_->Owner())}));
    // Compared first, so that KeyToPopup, which has moved the highlight and told the observers
    // itself, causes no second notice through Changed.
    if (state.is_object() && state.value("selected", -1) != popup_->Highlighted()) {
      popup_->Highlight(state.value("selected", -1));
      Tell([](PageObserver &o) { o.PopupChanged(); });
    }
  }
  TellAtNextSleep(&ChromiumPage::changePending_, [](PageObserver &o) { o.ContentChanged(); });
}

// Has a pending flag of its own, so a content notice that is already waiting does not swallow this
// one.
void ChromiumPage::ElementsChanged() {
  target_->Reads().Forget();
  TellAtNextSleep(&ChromiumPage::elementsChangePending_, [](PageObserver &o) { o.ElementsChanged(); });
}

// Runs one piece of input or one answer. Only ProtocolError ends here; other exceptions reach the
// caller.
void ChromiumPage::React(const std::function<void(ChromiumPage &)> &reaction) {
  try {
    reaction(*this);
  } catch (const ProtocolError &) {
    // A page that went while it was answered needs no answer.
  }
}

void ChromiumPage::KeepReadingEvents() {
  // Each callback asks for the next one, and the chain stops by itself once the page is destroyed
  // or gone.
  qx::platform::ScheduleAfter(kEventReadingMs, [alive = std::weak_ptr<ChromiumPage *>(alive_)] {
    const std::shared_ptr<ChromiumPage *> page = alive.lock();
    if (!page || (*page)->target_->Gone()) return;
    (*page)->KeepReadingEvents();
  });
}

// Works through the session's events in the order they came. The end of the page is only noted in
// the loop and acted on after it, so that the address of a navigation in the same batch is known
// by then.
void ChromiumPage::ReadEvents() {
  connection_->Poll();
  bool gone = false;
  for (json &event : connection_->TakeEvents(target_->Session())) {
    const std::string method = event.value("method", "");
    const json &params = event["params"];
    if (method == "Runtime.executionContextCreated") {
      const json &context = params["context"];
      // During the load a newer main-frame context replaces the one noted before, so context_ ends
      // up as that of the loaded document. The code compares frame ids with targetId_ to tell the
      // main frame from the frames inside it.
      if (!loaded_ && context["auxData"].value("isDefault", false) &&
          context["auxData"].value("frameId", "") == targetId_)
        context_ = context.value("id", -1);
    } else if (method == "Page.frameRequestedNavigation" || method == "Page.frameStartedNavigating") {
      // Kept for the Unloaded notice, which names where the page went.
      if (params.value("frameId", "") == targetId_) requested_ = params.value("url", "");
    } else if (method == "Page.javascriptDialogOpening") {
      DialogFromPage(params);
    } else if (!loaded_) {
      // Navigations during the load are the load itself; the one thing that counts here is the
      // error page the browser shows in place of an address it cannot reach.
      if (method == "Page.frameNavigated" && params["frame"].value("id", "") == targetId_ &&
          params["frame"].contains("unreachableUrl"))
        unreachable_ = true;
      continue;
    } else if (method == "Runtime.executionContextsCleared" ||
               (method == "Runtime.executionContextDestroyed" &&
                params.value("executionContextId", -2) == context_) ||
               (method == "Page.frameNavigated" && params["frame"].value("id", "") == targetId_) ||
               method == "Inspector.targetCrashed" || method == "Inspector.detached") {
      // The defaults for a missing id differ, -2 in this test and -1 where context_ is noted, so
      // two missing ids do not match.
      gone = true;
    } else if (method == "Runtime.bindingCalled" &&
               params.value("name", "") == scripts::kElementsChangedBinding) {
      ElementsChanged();
    }
  }
  // Several events can report the same end; Gone lets only the first of them unload.
  if (gone && !target_->Gone()) Unload(requested_);
}

// Ends the page's life for the host, though the object stays. The open list goes without a
// PopupClosed notice. The hold is lifted as well, since no answer can reach that dialog any more.
void ChromiumPage::Unload(const std::string &to) {
  target_->MarkGone();
  target_->HoldForDialog(false);
  popup_.reset();
  dialogs_.Dismiss();
  // Observers hear of it at the next Sleep: the page may be read from inside a call.
  qx::platform::ScheduleAfter(0, [alive = std::weak_ptr<ChromiumPage *>(alive_), to = qx::com::FromUtf8(to)] {
    if (const std::shared_ptr<ChromiumPage *> page = alive.lock())
      (*page)->Tell([&to](PageObserver &o) { o.Unloaded(to); });
  });
}

void ChromiumPage::DialogFromPage(const json &opening) {
  // The page's scripts wait for the answer: nothing but the answer reaches the page until then.
  target_->HoldForDialog(true);
  // A type missing from the table leaves the kind at alert.
  const std::string type = opening.value("type", "alert");
  DialogKind kind = DialogKind::kAlert;
  for (const auto &[name, value] : kDialogKinds)
    if (type == name) kind = value;
  ShowDialog(kind, qx::com::FromUtf8(opening.value("message", "")),
             qx::com::FromUtf8(opening.value("defaultPrompt", "")), true);
}

void ChromiumPage::ShowDialog(DialogKind kind, const qx::com::WString &message, const qx::com::WString &value,
                              bool fromBrowser) {
  dialogs_.Open(kind, message, value);
  // Remembers who waits for the answer. True: the browser has stopped the page's script, and
  // CloseDialog must send the result. False: the dialog exists only in the host, and closing it
  // sends nothing.
  pageDialog_ = fromBrowser;
  // Observers hear of it at the next Sleep: the page may be read from inside a call.
  qx::platform::ScheduleAfter(0, [alive = std::weak_ptr<ChromiumPage *>(alive_)] {
    if (const std::shared_ptr<ChromiumPage *> page = alive.lock())
      if ((*page)->dialogs_.IsOpen()) (*page)->Tell([](PageObserver &o) { o.DialogOpened(); });
  });
}

// Runs one of the page scripts and returns its value. A script without a value and a page that
// went both give null, so callers check the type of the answer before they use it.
json ChromiumPage::Ask(const char *function, json arguments) const {
  try {
    return target_->CallOnRegistry(function, std::move(arguments), true)["result"].value("value", json());
  } catch (const ProtocolError &) {
    return json();  // the page went between the question and its answer
  }
}

ComPtr<IDispatch> ChromiumPage::Document() {
  if (target_->Gone()) return nullptr;
  return DocumentProxy(target_);
}

std::vector<ElementEntry> ChromiumPage::Elements() {
  std::vector<ElementEntry> elements;
  if (target_->Gone()) return elements;
  // Each entry is the id, the parent's id and the scanned members, which are kept so that they can
  // be read without another question. A null answer loops zero times and gives an empty list.
  for (const json &entry : Ask(scripts::kScan, json::array({ScannedNames()}))) {
    const ElementId id = entry[0], parent = entry[1];
    target_->Reads().KeepMembers(id, entry[2]);
    elements.push_back({id, parent, ElementProxy(target_, id)});
  }
  return elements;
}

std::optional<Rect> ChromiumPage::ElementRect(ElementId element) {
  if (element == kNoElement || target_->Gone()) return std::nullopt;
  // A rectangle is asked for once and then kept until the reads are forgotten. An element without
  // one is not remembered and is asked for again.
  if (std::optional<Rect> kept = target_->Reads().RectOf(element)) return kept;
  const std::optional<Rect> rect = RectOf(Ask(scripts::kRect, json::array({Value(element)})));
  if (rect) target_->Reads().KeepRect(element, *rect);
  return rect;
}

ElementId ChromiumPage::ElementAt(Point at) {
  const Placement &view = options_.placement;
  // The right and bottom edges lie outside: in a view 800 wide, x runs from 0 to 799.
  if (target_->Gone() || at.x < 0 || at.y < 0 || at.x >= view.viewWidth || at.y >= view.viewHeight)
    return kNoElement;
  const json found = Ask(scripts::kElementAt, json::array({Value(at.x), Value(at.y)}));
  return found.is_number_integer() ? found.get<ElementId>() : kNoElement;
}

void ChromiumPage::ScrollTo(ElementId element, std::int32_t scrollTop) {
  if (target_->Gone()) return;
  (void)Ask(scripts::kScrollTo, json::array({Value(element), Value(scrollTop)}));
  // Scrolling moves what the kept rectangles describe, so they have to go.
  Changed();
}

void ChromiumPage::BringIntoView(ElementId element) {
  if (target_->Gone() || element == kNoElement || target_->Reads().InView(element)) return;
  const json answer =
      Ask(scripts::kBringIntoView, json::array({Value(element), Value(options_.placement.viewWidth),
                                                Value(options_.placement.viewHeight)}));
  if (!answer.is_object()) return;
  // Must come before the two Keep calls below: Changed forgets the reads and would throw away what
  // they store.
  if (answer.value("moved", false)) Changed();
  // In view until the page changes: the next input on it needs no look.
  target_->Reads().KeepInView(element);
  if (const std::optional<Rect> rect = RectOf(answer["rect"])) target_->Reads().KeepRect(element, *rect);
}

std::optional<Rect> ChromiumPage::ScrollBarOf(ElementId element) {
  if (target_->Gone()) return std::nullopt;
  return RectOf(Ask(scripts::kScrollBar, json::array({Value(element)})));
}

void ChromiumPage::FocusElement(ElementId element) {
  if (target_->Gone()) return;
  target_->Reads().Forget();  // the page's focus handlers may change it
  (void)Ask(scripts::kFocus, json::array({Value(element)}));
}

ElementId ChromiumPage::Focused() const {
  if (target_->Gone()) return kNoElement;
  // A page without a focused element gives something other than an integer, which becomes
  // kNoElement.
  const json found = Ask(scripts::kFocused, json::array());
  return found.is_number_integer() ? found.get<ElementId>() : kNoElement;
}

void ChromiumPage::Click(const MouseInput &input) {
  // An open dialog blocks the page as it would for a user, so the click is dropped and not saved
  // for later.
  if (target_->Gone() || dialogs_.IsOpen()) return;
  React([input](ChromiumPage &page) { page.Press(input); });
}

// Decides who gets the press: an open list first, which it closes, then a drop-down under the
// pointer, and only then the page.
void ChromiumPage::Press(const MouseInput &input) {
  if (popup_) {
    // A press outside an open pop-up only closes it.
    ClosePopup();
    return;
  }
  const ElementId hit = ElementAt(input.at);
  if (hit == kNoElement) return;
  // The browser never sees this press, or it would open a list of its own; the host focuses the
  // element and opens its list instead. Other buttons go to the page.
  if (input.button == MouseButton::kLeft && Ask(scripts::kPopupOf, json::array({Value(hit)})).is_object()) {
    FocusElement(hit);
    OpenPopupFor(hit);
    return;
  }
  // Shift and control together give 8 | 2 = 10. Mouse reads the value for the move, the press and
  // the release, and it is cleared afterwards.
  modifiers_ = (input.modifiers.shift ? kShiftBit : 0) | (input.modifiers.control ? kControlBit : 0);
  // A dialog the page opens on the way takes the rest of the input.
  bool answered = Mouse("mouseMoved", input.at, input, 0);
  // A double click is two full pairs, press and release with count 1, then both with count 2. The
  // loop stops at the first event that gets no answer.
  for (int count = 1; answered && count <= (input.doubleClick ? 2 : 1); ++count)
    answered =
        Mouse("mousePressed", input.at, input, count) && Mouse("mouseReleased", input.at, input, count);
  modifiers_ = 0;
  AfterInput();
}

// A clickCount of 0 stands for a plain move and names no button. False means that a dialog holds
// the page and the rest of the input must not be sent.
bool ChromiumPage::Mouse(const char *type, Point at, const MouseInput &input, int clickCount) {
  json event = {{"type", type}, {"x", at.x}, {"y", at.y}, {"modifiers", modifiers_}};
  if (clickCount > 0) {
    event["button"] = ButtonName(input.button);
    event["clickCount"] = clickCount;
  }
  return target_->Input("Input.dispatchMouseEvent", std::move(event)).has_value();
}

void ChromiumPage::AfterInput() {
  // Read before anything else, since the input may have sent the page away or opened a dialog.
  ReadEvents();
  if (target_->Gone()) return;
  // Asked only when no dialog is open: a new one would replace it, and a page held by the
  // browser's dialog could not answer.
  if (!dialogs_.IsOpen()) {
    const json asked = Ask(scripts::kTakeAskedDialog, json::array());
    if (asked.is_object()) {
      const std::string kind = asked.value("kind", "");
      for (const auto &[name, value] : kDialogKinds)
        if (kind == name)
          ShowDialog(value, qx::com::FromUtf8(asked.value("message", "")),
                     qx::com::FromUtf8(asked.value("value", "")), false);
    }
  }
  // Each input counts as a change, whether or not it altered the page, so nothing read before it
  // is used again.
  Changed();
}

void ChromiumPage::Wheel(Point at, int notches) {
  // Positive notches turn the wheel up, and the protocol's deltaY grows downwards: 3 notches
  // become -300.
  if (target_->Gone() || dialogs_.IsOpen() || notches == 0) return;
  React([at, notches](ChromiumPage &page) {
    (void)page.target_->Input("Input.dispatchMouseEvent", {{"type", "mouseWheel"},
                                                           {"x", at.x},
                                                           {"y", at.y},
                                                           {"deltaX", 0},
                                                           {"deltaY", -notches * kWheelPixelsPerNotch}});
    page.AfterInput();
  });
}

void ChromiumPage::Keys(qx::com::WStringView keyText) {
  if (target_->Gone() || dialogs_.IsOpen()) return;
  // Each stroke gets its own React and looks at popup_ anew, because a key can close the list.
  // After an Enter that picks a row, the next strokes go to the page.
  for (const KeyStroke &stroke : ParseKeyText(keyText))
    React([stroke](ChromiumPage &page) {
      // A dialog opened by an earlier key takes the keys after it.
      if (page.dialogs_.IsOpen()) return;
      page.popup_ ? page.KeyToPopup(stroke) : page.Key(stroke);
    });
}

// Builds the key-down event and derives the key-up from it. A character carries its text; a named
// key carries its virtual key code, and text only where the table has some.
void ChromiumPage::Key(const KeyStroke &stroke) {
  json down = {{"type", "keyDown"}};
  if (stroke.key == NamedKey::kNone) {
    const std::string text = qx::com::ToUtf8(qx::com::WStringView(&stroke.character, 1));
    down.update({{"key", text}, {"text", text}, {"unmodifiedText", text}});
    if (stroke.character == u' ') down.update({{"code", "Space"}, {"windowsVirtualKeyCode", 32}});
  } else {
    for (const NamedKeyCode &named : kNamedKeys) {
      if (named.key != stroke.key) continue;
      down.update({{"key", named.name}, {"code", named.name}, {"windowsVirtualKeyCode", named.code}});
      if (*named.text) down.update({{"text", named.text}, {"unmodifiedText", named.text}});
    }
  }
  // A key that types nothing goes down raw, as the browser's own keyboard sends it.
  if (!down.contains("text")) down["type"] = "rawKeyDown";
  // Copied after the text is in place, then stripped of it: a release types nothing.
  json up = down;
  up["type"] = "keyUp";
  up.erase("text");
  up.erase("unmodifiedText");
  // Without an answer to the key-down a dialog has taken over, and the release is not sent.
  if (target_->Input("Input.dispatchKeyEvent", std::move(down)))
    (void)target_->Input("Input.dispatchKeyEvent", std::move(up));
  AfterInput();
}

// Opens the host's own list for a drop-down. Without a state or a rectangle, as for an element
// that is not shown, nothing opens.
void ChromiumPage::OpenPopupFor(ElementId select) {
  const json state = Ask(scripts::kPopupOf, json::array({Value(select)}));
  const std::optional<Rect> box = ElementRect(select);
  if (!state.is_object() || !box) return;
  std::vector<PopupList::Item> items;
  for (const json &item : state["items"])
    items.push_back({qx::com::FromUtf8(item[0].get<std::string>()), item[1]});
  const Placement &view = options_.placement;
  // ClosePopup compares with this to tell whether the user has chosen another row.
  pickedAtOpen_ = state.value("selected", -1);
  // The rectangle moves from view to screen coordinates: with the view's origin at (100, 80), an
  // element at (10, 20) lies at (110, 100).
  popup_.emplace(select, box->Moved(view.viewOrigin.x, view.viewOrigin.y), view.screen, std::move(items),
                 pickedAtOpen_);
  Tell([](PageObserver &o) { o.PopupOpened(); });
}

void ChromiumPage::ClosePopup() {
  if (!popup_) return;
  const int picked = popup_->Highlighted();
  const ElementId owner = popup_->Owner();
  // Cleared before the page is asked and the observers are told, so that they find the list closed
  // and Changed does not look after its highlight. What is still needed was copied out above.
  popup_.reset();
  // A pick made while the list was open is one change, as a user's is.
  if (picked != pickedAtOpen_ && picked >= 0)
    (void)Ask(scripts::kPick, json::array({Value(owner), Value(picked), json{{"value", true}}}));
  Tell([](PageObserver &o) { o.PopupClosed(); });
  Changed();
}

void ChromiumPage::KeyToPopup(const KeyStroke &stroke) {
  switch (stroke.key) {
    case NamedKey::kDown:
    case NamedKey::kUp: {
      const int next = popup_->NextEnabled(stroke.key == NamedKey::kDown ? 1 : -1);
      // No enabled row lies in that direction, so the highlight stays.
      if (next < 0) return;
      popup_->Highlight(next);
      (void)Ask(scripts::kPick, json::array({Value(popup_->Owner()), Value(next), json{{"value", false}}}));
      // Sent at once, not at the next Sleep, so an observer can follow each step. The pick before
      // it carries false; ClosePopup sends the one with true. A list opened at row 2 and moved to
      // 3 and 4 sends two picks with false, then row 4 with true.
      Tell([](PageObserver &o) { o.PopupChanged(); });
      Changed();
      break;
    }
    case NamedKey::kEnter:
      Pick(popup_->Highlighted());
      break;
    case NamedKey::kEscape:
    case NamedKey::kTab:
      // Both keys keep the row highlighted at that moment; the row the list opened with is not
      // restored.
      ClosePopup();
      break;
    default:
      break;
  }
}

void ChromiumPage::Pick(int index) {
  // A row that cannot be chosen leaves the list open.
  if (!popup_ || !popup_->Enabled(index)) return;
  (void)Ask(scripts::kPick, json::array({Value(popup_->Owner()), Value(index), json{{"value", false}}}));
  // Must come before ClosePopup, which takes the highlighted row as the pick.
  popup_->Highlight(index);
  ClosePopup();
}

std::optional<PopupState> ChromiumPage::Popup() const {
  if (!popup_) return std::nullopt;
  return popup_->State();
}

void ChromiumPage::ClickPopup(Point at) {
  if (target_->Gone() || !popup_) return;
  const int row = popup_->ItemAt(at);
  // A click beside the rows changes nothing and leaves the list open.
  if (row < 0) return;
  React([row](ChromiumPage &page) { page.Pick(row); });
}

// Returns a picture as large as the area, filled with the window colour where the page has nothing
// to show. Only the part inside the view is photographed. For an area from x -10 to 100 the
// picture is 110 wide, the shot covers 0 to 100, and it is drawn at 0 - (-10) = 10.
Picture ChromiumPage::Capture(const Rect &area, const qx::host::render::Palette &colours) {
  Picture picture(std::max(area.Width(), 0), std::max(area.Height(), 0), colours.window);
  const Placement &view = options_.placement;
  const Rect shown{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, view.viewWidth),
                   std::min(area.bottom, view.viewHeight)};
  // A page that shows its dialog paints nothing new until it is answered.
  if (shown.Empty() || target_->Gone() || target_->HeldForDialog()) return picture;
  const json shot = target_->Call("Page.captureScreenshot", {{"format", "png"}, {"optimizeForSpeed", true},
                                                             {"clip",
                                                              {{"x", shown.left},
                                                               {"y", shown.top},
                                                               {"width", shown.Width()},
                                                               {"height", shown.Height()},
                                                               {"scale", 1}}}});
  // A shot without data would reach the decoder as an empty string.
  const Picture taken = qx::host::report::DecodePng(qx::host::report::FromBase64(shot.value("data", "")));
  picture.Draw(taken, shown.left - area.left, shown.top - area.top,
               {0, 0, picture.Width(), picture.Height()});
  return picture;
}

Picture ChromiumPage::CapturePopup(const qx::host::render::Palette &colours) {
  return popup_ ? popup_->Draw(colours) : Picture();
}

// For a dialog the host opens itself: no script waits for it, and the observers hear of it at
// once.
void ChromiumPage::OpenDialog(DialogKind kind, qx::com::WStringView message, qx::com::WStringView value) {
  if (target_->Gone()) return;
  dialogs_.Open(kind, message, value);
  pageDialog_ = false;
  Tell([](PageObserver &o) { o.DialogOpened(); });
}

void ChromiumPage::CloseDialog(bool accept) {
  const PageDialog *dialog = dialogs_.Current();
  if (!dialog) return;
  // Worked out before anything is sent, because the answer can itself lead to the page going away.
  const bool answerPage = pageDialog_ && !target_->Gone();
  if (answerPage) {
    target_->Reads().Forget();
    // The page's script goes on with the answer: what the test filled in.
    React([accept, text = qx::com::ToUtf8(dialog->value)](ChromiumPage &page) {
      (void)page.target_->CallBrowser("Page.handleJavaScriptDialog",
                                      {{"accept", accept}, {"promptText", text}});
    });
    // Lifted after the answer, and also when sending it failed, since React swallows a
    // ProtocolError. FinishLoad below returns at once while the hold is set.
    target_->HoldForDialog(false);
  }
  // Closed only now, because the answer above is read from the open dialog's value.
  dialogs_.Close(accept);
  Tell([](PageObserver &o) { o.DialogClosed(); });
  // A dialog of the page's load: the load goes on, unless another dialog holds it.
  if (answerPage && !loaded_)
    React([](ChromiumPage &page) {
      // The observers learn of the elements only once the load is complete. If another dialog
      // holds it, FinishLoad returns false and the next CloseDialog comes back here.
      if (page.FinishLoad()) page.ElementsChanged();
    });
}

}  // namespace qx::host::engine::chromium
