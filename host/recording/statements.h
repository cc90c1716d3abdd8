// Statements as generators make them, and the factory that hands them out
// and collects those accepted, each with its description filled in: "%n"
// becomes the object's name, "%p1" the first parameter.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "host/recording/recorded_items.h"
#include "host_recorder_impl.h"
#include "qxcom/object.h"
#include "qxcom/variant.h"
#include "qxcom/wstring.h"

namespace qx::host {

struct GeneratedStatement {
  GUID itemType{};
  size_t item = 0;     // the item's place among the recording's items
  std::string object;  // the name of the object it applies to, empty for none
  // The target whose object it applies to; none for an object of no target.
  std::optional<GUID> objectTarget;
  std::string method;
  std::string description;  // filled in
  std::vector<qx::com::Variant> parameters;
};

class Statement : public qx::com::ComObject<qx::com::MultiThreaded, IqxStatementImpl<Statement>> {
 public:
  HRESULT STDMETHODCALLTYPE SetMethodName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE SetDescription(BSTR description) override;
  HRESULT STDMETHODCALLTYPE AddParameter(VARIANT value) override;
  HRESULT STDMETHODCALLTYPE SetObject(IUnknown *object) override;

  // What the statement says, with the description filled in.
  GeneratedStatement Generated(const GUID &itemType, size_t item, const TargetObjects &targets) const;

 private:
  qx::com::WString method_;
  qx::com::WString description_;
  std::vector<qx::com::Variant> parameters_;
  qx::com::ComPtr<IUnknown> object_;
};

class StatementFactory
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxStatementFactoryImpl<StatementFactory>> {
 public:
  StatementFactory(const ItemCursor &items, const TargetObjects &targets,
                   std::vector<GeneratedStatement> &accepted)
      : items_(items), targets_(targets), accepted_(accepted) {}

  HRESULT STDMETHODCALLTYPE CreateStatement(IqxStatement **statement) override;
  // Only statements of this factory, while the cursor is on an item.
  HRESULT STDMETHODCALLTYPE AcceptStatement(IqxStatement *statement) override;

 private:
  const ItemCursor &items_;
  const TargetObjects &targets_;
  std::vector<GeneratedStatement> &accepted_;
  std::vector<qx::com::ComPtr<Statement>> made_;
};

}  // namespace qx::host
