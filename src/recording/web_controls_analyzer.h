// The recorder component for web controls: as an event analyzer it turns
// recorded events on web elements into items by the elements' control kind;
// as a script generator it makes "Click" and "ClickChecked" statements of
// link and check box clicks. It holds no data of its own.
#pragma once
#include "host_recorder.h"
#include "qxcom/object.h"

namespace qxOpenApps {

class CqxWebControlsAnalyzer
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxScriptEventAnalyzer, IqxScriptGenerator> {
 public:
  HRESULT STDMETHODCALLTYPE Reserved3() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE AnalyzeEvents(IqxEventCursor *events) override;
  HRESULT STDMETHODCALLTYPE GenerateStatements(IqxStatementFactory *factory,
                                               IqxRecordedItems *items) override;
};

}  // namespace qxOpenApps
