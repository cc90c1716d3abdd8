// What a compiled type library says about an interface or an enumeration,
// read through the automation type-information interfaces.
#pragma once
#include <windows.h>
#include <oleauto.h>

#include <string>
#include <utility>
#include <vector>

#include "interface_layouts.h"
#include "qxcom/com_ptr.h"
#include "qxcom/wstring.h"

struct TypeLibMember {
  qx::com::WString name;
  MEMBERID dispid;
  INVOKEKIND invokeKind;
  int slot;
  int paramCount;
  VARTYPE result;
};

struct TypeLibInterface {
  GUID guid;
  TYPEKIND kind;
  WORD flags;
  // Those of the vtable side: the interface half of a dual interface.
  WORD vtableFlags;
  qx::com::WString base;
  // The vtable members of the interface itself, without inherited ones.
  std::vector<TypeLibMember> members;
};

using EnumValues = std::vector<std::pair<qx::com::WString, LONG>>;

qx::com::ComPtr<ITypeLib> LoadTypeLibraryFile(const std::string &path);
qx::com::ComPtr<ITypeLib> LoadHostLibrary(HostLibrary library);

// The failure of the lookup when the library does not describe the interface.
HRESULT ReadInterface(ITypeLib *library, REFIID iid, TypeLibInterface *out);
HRESULT ReadEnum(ITypeLib *library, const qx::com::WString &name, EnumValues *out);
