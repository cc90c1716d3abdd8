#include "chromium_test.h"

namespace qx::host::engine::testing {

chromium::ChromiumEngine &ChromiumTest::Engine() {
  // Lives to the program's end; its browser is ended with it. A loaded
  // machine may keep a call waiting for many seconds; how long one may take
  // is not what these tests check.
  static chromium::ChromiumEngine engine([] {
    chromium::ChromiumSettings settings;
    settings.callLimit = std::chrono::seconds(120);
    return settings;
  }());
  return engine;
}

Page &ChromiumTest::Load(std::string_view html) {
  page_ = Engine().LoadHtml(html, PageOptions{});
  return *page_;
}

ElementId ChromiumTest::IdOf(const WString &id) {
  for (const ElementEntry &entry : page_->Elements())
    if (TextOf(Get(entry.object.Get(), u"id")) == id) return entry.id;
  ADD_FAILURE() << "no element has the id";
  return kNoElement;
}

ComPtr<IDispatch> ChromiumTest::Element(const WString &id) {
  for (const ElementEntry &entry : page_->Elements())
    if (TextOf(Get(entry.object.Get(), u"id")) == id) return entry.object;
  ADD_FAILURE() << "no element has the id";
  return nullptr;
}

Point ChromiumTest::CentreOf(ElementId element) {
  const Rect box = page_->ElementRect(element).value_or(Rect{});
  return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

void ChromiumTest::ClickAt(Point at, Modifiers modifiers) {
  MouseInput input;
  input.at = at;
  input.modifiers = modifiers;
  page_->Click(input);
  Settle();
}

}  // namespace qx::host::engine::testing
