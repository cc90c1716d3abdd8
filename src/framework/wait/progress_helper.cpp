/*
 * Ties a host progress indication to the object's lifetime: the constructor starts it and the
 * destructor ends it. The indicator pointer is kept only after a successful start, so it doubles
 * as the sign that the id is valid.
 */
#include "framework/wait/progress_helper.h"

#include "entry/services/host_service_cache.h"
#include "qxcom/bstr.h"

namespace qxOpenAppHook {

using qxOpenApps::HostService;

CqxProgressHelper::CqxProgressHelper(const qx::com::WString &message, LONG minimum, LONG maximum) {
  qx::com::ComPtr<IqxProgress> progress = HostService<IqxProgress>();
  qx::com::ComPtr<IUnknown> indicator;
  // Leaving here keeps the indicator empty, which turns Update and the destructor into no-ops.
  if (!progress || FAILED(progress->GetIndicator(indicator.ReleaseAndGetAddressOf()))) return;
  indicator_ = indicator.Query<IqxProgressIndicator>();
  // An indication that did not start is not ended either.
  if (indicator_ && FAILED(indicator_->Start(qx::com::Bstr(message).Get(), minimum, maximum, &id_))) {
    indicator_.Reset();
  }
}

CqxProgressHelper::~CqxProgressHelper() {
  if (indicator_) (void)indicator_->End(id_);
}

void CqxProgressHelper::Update(LONG position) {
  if (indicator_) (void)indicator_->Update(id_, position);
}

}  // namespace qxOpenAppHook
