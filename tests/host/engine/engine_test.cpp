/*
 * Loads pages into the built-in engine and finds, measures and clicks their elements by id. Each
 * load replaces page_, which ends any Page reference handed out before. Element asks the page's
 * document as a script would; IdOf matches that object by identity against Elements() to get the
 * engine's own id, on which BoxOf and CentreOf build.
 */
#include "engine_test.h"

namespace qx::host::engine::testing {

Page &EngineTest::Load(const std::string &file, Flavour flavour) {
  // The flavour stays in options_, so a later LoadText in the same test uses it.
  options_.flavour = flavour;
  builtin::BuiltinEngine engine;
  page_ = engine.LoadFile(std::string(QX_ENGINE_PAGES) + "/" + file, options_);
  return *page_;
}

Page &EngineTest::LoadText(std::string_view html) {
  builtin::BuiltinEngine engine;
  page_ = engine.LoadHtml(html, options_);
  return *page_;
}

ComPtr<IDispatch> EngineTest::Element(const WString &id) {
  ComPtr<IDispatch> document = page_->Document();
  return ObjectOf(Call(document.Get(), u"getElementById", {Variant::Text(id.c_str())}));
}

ElementId EngineTest::IdOf(const WString &id) {
  const ComPtr<IDispatch> wanted = Element(id);
  for (const ElementEntry &entry : page_->Elements())
    if (entry.object == wanted) return entry.id;
  ADD_FAILURE() << "no element with that id";
  return kNoElement;
}

Point EngineTest::CentreOf(const WString &id) {
  const Rect box = BoxOf(id);
  return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

void EngineTest::Press(Point at) {
  MouseInput input;
  input.at = at;
  page_->Click(input);
}

void EngineTest::ClickAt(Point at, Modifiers modifiers) {
  MouseInput input;
  input.at = at;
  input.modifiers = modifiers;
  page_->Click(input);
  Settle();
}

}  // namespace qx::host::engine::testing
