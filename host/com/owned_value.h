// A copy of an argument that the host can keep after the call: a value
// passed by reference is copied, not the reference.
#pragma once
#include "qxcom/variant.h"

namespace qx::host {

inline qx::com::Variant OwnedValue(const VARIANT &argument) {
  qx::com::Variant copy;
  (void)VariantCopyInd(&copy, &argument);
  return copy;
}

}  // namespace qx::host
