// A page object of the real browser as a late-bound object: names by
// GetIDsOfNames (a name the object has, as the page's "in" answers it),
// property gets and puts and method calls by Invoke, performed in the page,
// with values converted between VARIANT and the page's values (an element
// comes back as the proxy of that element, any other object as a proxy of
// the registry's number for it). The page's registry holds elements and
// other objects while a proxy holds them; they are let go, in groups, once
// the proxy goes. Once the page's execution context is gone every call answers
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
// The proxy of an object the registry holds by its number; it takes over the holding.
// `kind` is the name of the object's constructor; empty when it has none.
qx::com::ComPtr<IDispatch> ObjectProxy(const std::shared_ptr<PageTarget> &target, long object,
                                       std::string kind);

}  // namespace qx::host::engine::chromium
