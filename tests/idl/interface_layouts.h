// The host interfaces as the host lays them out: for each, its GUID, the type
// library that describes it, its base and kind, and its own members with the
// slot the host calls them by. The generated C++ declaration of each member
// is read alongside, so that the header can be checked too.
#pragma once
#include <windows.h>

#include <vector>

#include "cpp_member.h"

enum class HostLibrary { kHost, kOpenAppServices, kOpenAppsWeb2, kOpenAppsWeb };

// kDual: dual and oleautomation; kAutomation: extends IUnknown, oleautomation;
// kVtable: extends IUnknown, plain vtable only.
enum class InterfaceKind { kDual, kAutomation, kVtable };

struct MemberLayout {
  int slot;
  const char *name;
  INVOKEKIND invokeKind;
  MEMBERID dispid;
  CppMember cpp;
};

struct InterfaceLayout {
  const char *name;
  const OLECHAR *iid;
  IID cppIid;
  HostLibrary library;
  const char *base;
  InterfaceKind kind;
  std::vector<MemberLayout> members;
};

const std::vector<InterfaceLayout> &HostInterfaceLayouts();
const InterfaceLayout &HostInterfaceLayout(const char *name);
const char *HostLibraryFileName(HostLibrary library);
