/*
 * Builds a table of callers at compile time, one for each number of VARIANTs from 0 to 3, and
 * picks from it by that number at run time. The chosen caller casts the slot to its shape and
 * passes all six words, then the VARIANTs.
 */
#include "typelib/typed_call.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace qx::platform::typelib {

namespace {
// Ignores its index, so that a sequence of indices becomes as many VARIANT parameters: 0, 1 yields
// six words and two VARIANTs.
template <std::size_t>
using VariantByValue = VARIANT;

template <std::size_t... V>
HRESULT CallShape(AnyFunction slot, const TypedArguments &args, std::index_sequence<V...>) {
  using Shape = HRESULT (*)(Word, Word, Word, Word, Word, Word, VariantByValue<V>...);
  const Word *w = args.words;
  return reinterpret_cast<Shape>(slot)(w[0], w[1], w[2], w[3], w[4], w[5], *args.variants[V]...);
}

template <std::size_t Variants>
HRESULT CallWith(AnyFunction slot, const TypedArguments &args) {
  return CallShape(slot, args, std::make_index_sequence<Variants>());
}

template <std::size_t... N>
constexpr std::array<TypedCaller, sizeof...(N)> ShapesUpTo(std::index_sequence<N...>) {
  return {&CallWith<N>...};
}
// One more than the limit, because a member without VARIANTs needs an entry too, at position 0.
constexpr auto kShapes = ShapesUpTo(std::make_index_sequence<kVariantArguments + 1>());

// The convention the shapes follow (see the header).
#if defined(__x86_64__) && !defined(_WIN32)
constexpr bool kShapesExact = true;
#else
constexpr bool kShapesExact = false;
#endif

bool SwitchedOff() {
  // Read once, at the first call; changing the variable later has no effect.
  static const bool off = std::getenv("QX_INVOKE_THROUGH_LIBFFI") != nullptr;
  return off;
}

}  // namespace

TypedCaller TypedCallerFor(std::size_t words, std::size_t variants) {
  if (!kShapesExact || SwitchedOff() || words > kWordArguments || variants > kVariantArguments)
    return nullptr;
  return kShapes[variants];
}

}  // namespace qx::platform::typelib
