// How a member of a dispatch object is called, read from the object's type
// information the way a script engine reads it: a property read without
// parameters is read at once, a parameterised property (wItem(3)) and a
// method become script functions, and a write is a property put (or a
// reference put where that is all the member has). An object without type
// information for the member is late-bound: whether a name is a property or
// a method is found by calling it.
#pragma once
#include <oaidl.h>

#include "qxcom/wstring.h"

namespace qx::host::script {

struct MemberKinds {
  DISPID id = DISPID_UNKNOWN;
  bool typed = false;  // the kinds below come from type information
  bool get = false;    // a property read without parameters
  bool getWithParameters = false;
  bool method = false;
  bool put = false;
  bool putReference = false;
};

// Answers the name lookup's failure (DISP_E_UNKNOWNNAME for a name the
// object does not know) with `kinds` untouched.
HRESULT FindMemberKinds(IDispatch *object, qx::com::WStringView name, MemberKinds &kinds);

}  // namespace qx::host::script
