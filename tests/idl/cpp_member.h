// Where the generated C++ declaration puts a member: its vtable slot and its
// parameter count, read from a pointer to the member.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

struct CppMember {
  int slot = -1;
  int paramCount = 0;
  bool isVirtual = false;
};

template <typename Class, typename Result, typename... Params>
CppMember CppMemberOf(Result (STDMETHODCALLTYPE Class::*member)(Params...)) {
  // Itanium C++ ABI (GCC on Linux and mingw): a pointer to a virtual member
  // holds 1 + the byte offset of its vtable entry.
  struct Representation {
    std::uintptr_t ptr;
    std::ptrdiff_t adjustment;
  } representation;
  static_assert(sizeof member == sizeof representation);
  std::memcpy(&representation, &member, sizeof representation);
  CppMember result;
  result.isVirtual = (representation.ptr & 1) != 0;
  result.slot = static_cast<int>((representation.ptr - 1) / sizeof(void *));
  result.paramCount = static_cast<int>(sizeof...(Params));
  return result;
}
