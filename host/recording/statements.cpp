/*
 * Lets generators build statements and turns the accepted ones into plain results. A generator
 * gets a Statement from the factory, fills it through the setters and hands it back to
 * AcceptStatement, which copies its content together with the cursor's current item. Setters
 * called after that do not change the accepted copy.
 */
#include "host/recording/statements.h"

#include <algorithm>

#include "host/callrecord/argument_text.h"
#include "qxcom/utf8.h"
#include "qxcom/result.h"

namespace qx::host {
namespace {

// A parameter as the script writes it: texts without their quotes.
std::string ParameterText(const VARIANT &value) {
  if (value.vt == VT_BSTR) return qx::com::ToUtf8(value.bstrVal ? value.bstrVal : OLESTR(""));
  return ArgumentText(value);
}

void ReplaceAll(std::string &text, const std::string &from, const std::string &to) {
  // The search goes on behind the inserted text, so a replacement that itself contains the pattern
  // is not expanded again and the loop ends.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

HRESULT Statement::SetMethodName(BSTR name) {
  method_ = name ? name : OLESTR("");
  return S_OK;
}

HRESULT Statement::SetDescription(BSTR description) {
  description_ = description ? description : OLESTR("");
  return S_OK;
}

HRESULT Statement::AddParameter(VARIANT value) {
  parameters_.emplace_back(value);
  return S_OK;
}

HRESULT Statement::SetObject(IUnknown *object) {
  object_ = object;
  return S_OK;
}

GeneratedStatement Statement::Generated(const GUID &itemType, size_t item,
                                        const TargetObjects &targets) const {
  GeneratedStatement generated{
      itemType, item, {}, std::nullopt, qx::com::ToUtf8(method_), qx::com::ToUtf8(description_), parameters_};
  // Objects compare by identity.
  const auto identity = object_.Query<IUnknown>();
  // An object that matches no target, or none set, leaves the name empty, and "%n" then vanishes
  // from the description. If several targets hold the same object, the last in the map's order
  // counts.
  for (const auto &[id, target] : targets) {
    if (!identity || target.object.Query<IUnknown>() != identity) continue;
    generated.object = target.name;
    generated.objectTarget = id;
  }
  ReplaceAll(generated.description, "%n", generated.object);
  // Without parameters "%p1" stays in the text as written.
  if (!parameters_.empty()) ReplaceAll(generated.description, "%p1", ParameterText(parameters_.front()));
  return generated;
}

HRESULT StatementFactory::CreateStatement(IqxStatement **statement) {
  QX_RETURN_E_POINTER_IF_NULL(statement);
  *statement = nullptr;
  auto made = qx::com::MakeObject<Statement>();
  if (!made) return E_OUTOFMEMORY;
  // The reference kept here lets AcceptStatement recognise the statement, and keeps its address
  // from being reused while the factory lives.
  made_.push_back(made);
  return made.CopyTo(statement);
}

HRESULT StatementFactory::AcceptStatement(IqxStatement *statement) {
  // Compares addresses only, so a null or foreign statement is refused without being called.
  auto found = std::find_if(made_.begin(), made_.end(), [&](const auto &made) {
    return static_cast<IqxStatement *>(made.Get()) == statement;
  });
  const RecordedItem *item = items_.Current();
  if (found == made_.end() || !item) return E_INVALIDARG;
  accepted_.push_back((*found)->Generated(item->type, items_.CurrentIndex(), targets_));
  return S_OK;
}

}  // namespace qx::host
