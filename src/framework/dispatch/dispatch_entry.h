// One dual interface of a test object as its dispatch root sees it.
#pragma once
#include <unknwn.h>

#include "framework/dispatch/type_info_holders.h"

namespace qxOpenAppHook {

struct DispatchEntry {
  const IID *iid = nullptr;
  TypeInfoHolder *holder = nullptr;
  DispatchEntry *next = nullptr;
};

// Every dual interface of the object, listed or not, so that QueryInterface
// answers it even when no type library describes it.
struct DualInterfaceEntry {
  const IID *iid = nullptr;
  IDispatch *pointer = nullptr;
  DualInterfaceEntry *next = nullptr;
};

}  // namespace qxOpenAppHook
