// A test object whose two syntax forms a test sets directly.
#pragma once
#include "framework/syntax/syntax_item.h"
#include "host/host.h"

namespace qxOpenAppHook::testing {

class SyntaxStub : public CqxSyntaxItem {
 public:
  qx::com::ComPtr<IqxSyntaxObject> GetSyntax(int form) override { return form ? own_ : full_; }

  void SetForms(qx::com::ComPtr<IqxSyntaxObject> full, qx::com::ComPtr<IqxSyntaxObject> own) {
    full_ = std::move(full);
    own_ = std::move(own);
  }
  using CqxSyntaxItem::LogAction;

 private:
  qx::com::ComPtr<IqxSyntaxObject> full_;
  qx::com::ComPtr<IqxSyntaxObject> own_;
};

// A one-step path of the host's syntax.
inline qx::com::ComPtr<IqxSyntaxObject> SyntaxOf(qx::host::Host &host, qx::host::SyntaxStep step) {
  return qx::com::ComPtr<IqxSyntaxElement>(host.Syntax().MakeElement(std::move(step)).Get())
      .Query<IqxSyntaxObject>();
}

}  // namespace qxOpenAppHook::testing
