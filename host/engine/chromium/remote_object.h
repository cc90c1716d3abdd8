// A page object of the real browser as a late-bound object: names by
// GetIDsOfNames (a name the object has, as the page's "in" answers it),
// property gets and puts and method calls by Invoke, performed in the page,
// with values converted between VARIANT and the page's values (an element
// comes back as the proxy of that element, any other object as a proxy of
// its remote object). Elements are held by the page's registry and other
// objects by the browser while a proxy holds them; both are let go when the
// proxy goes. Once the page's execution context is gone every call answers
// RPC_E_DISCONNECTED.
#pragma once
#include <oaidl.h>

#include <memory>
#include <string>

#include "host/engine/chromium/page_target.h"
#include "qxcom/com_ptr.h"

namespace qx::host::engine::chromium {

// The proxy of an element of the registry.
qx::com::ComPtr<IDispatch> ElementProxy(const std::shared_ptr<PageTarget> &target, ElementId element);
// The proxy of the page's document.
qx::com::ComPtr<IDispatch> DocumentProxy(const std::shared_ptr<PageTarget> &target);
// The proxy of a remote object; it takes over the object's id.
qx::com::ComPtr<IDispatch> ObjectProxy(const std::shared_ptr<PageTarget> &target, std::string objectId);

}  // namespace qx::host::engine::chromium
