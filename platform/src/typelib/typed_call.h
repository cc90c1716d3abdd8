// Calls of a vtable slot through a typed function pointer instead of libffi,
// for members whose parameters are all integers, pointers or VARIANTs by
// value and whose result is an HRESULT: nearly every automation member.
//
// This relies on the x86-64 System V calling convention, where it is exact:
// the first six integer-class arguments travel in registers whatever their
// width (the callee reads only the low part it declares), and an argument
// larger than 16 bytes (a VARIANT is 24) is copied into the stack area in
// order and takes no register. So a member of at most six integer-class
// arguments (the instance included) and n VARIANTs, in any interleaving, is
// called correctly through the shape (six words, then the n VARIANTs in
// order); registers the member does not declare are ignored. Elsewhere no
// shape is offered and libffi calls every member (on Windows the system's
// own DispInvoke runs instead of this layer).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <oleauto.h>

namespace qx::platform::typelib {

using Word = std::uint64_t;
constexpr std::size_t kWordArguments = 6;
constexpr std::size_t kVariantArguments = 3;  // members with more go through libffi

// How the typed call reads a parameter's value from its address.
enum class WordLoad : std::uint8_t {
  kSigned8,
  kUnsigned8,
  kSigned16,
  kUnsigned16,
  kSigned32,
  kUnsigned32,
  kWhole,    // 64 bits: pointers and 64-bit integers
  kVariant,  // a VARIANT by value, copied by the call itself
};

// The arguments of one typed call: the instance first among the words. The
// call passes every word, so those the member does not take start as zero;
// it reads only as many VARIANTs as its shape has.
struct TypedArguments {
  Word words[kWordArguments] = {};
  const VARIANT *variants[kVariantArguments];
};

using AnyFunction = void (*)();
using TypedCaller = HRESULT (*)(AnyFunction slot, const TypedArguments &args);

// The shape for a member taking this many words (the instance included) and
// VARIANTs by value; null where none fits, on other processors, and when the
// environment variable QX_INVOKE_THROUGH_LIBFFI is set (the tests run the
// invocation suite once that way, so that both paths keep answering alike).
TypedCaller TypedCallerFor(std::size_t words, std::size_t variants);

namespace detail {
template <typename T>
Word Widened(const void *value) {
  T read;
  std::memcpy(&read, value, sizeof read);
  return static_cast<Word>(read);  // a signed value is sign-extended
}
}  // namespace detail

// The value at this address widened to a word as the convention passes it.
inline Word LoadWord(const void *value, WordLoad load) {
  switch (load) {
    case WordLoad::kSigned8:
      return detail::Widened<std::int8_t>(value);
    case WordLoad::kUnsigned8:
      return detail::Widened<std::uint8_t>(value);
    case WordLoad::kSigned16:
      return detail::Widened<std::int16_t>(value);
    case WordLoad::kUnsigned16:
      return detail::Widened<std::uint16_t>(value);
    case WordLoad::kSigned32:
      return detail::Widened<std::int32_t>(value);
    case WordLoad::kUnsigned32:
      return detail::Widened<std::uint32_t>(value);
    default:
      return detail::Widened<Word>(value);
  }
}

}  // namespace qx::platform::typelib
