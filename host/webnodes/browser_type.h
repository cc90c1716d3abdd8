// What a browser's nodes are typed by: the open-application type under
// which its elements' and dialogs' native objects are found, and the name of
// its elements' extension (the type's GUID text).
#pragma once
#include <windows.h>

#include "host/engine/engine.h"
#include "qxcom/wstring.h"

namespace qx::host::webnodes {

const GUID &OpenAppTypeOf(engine::Flavour flavour);
qx::com::WString ExtensionNameOf(engine::Flavour flavour);

}  // namespace qx::host::webnodes
