// Any bytes as values crossing the script bridge: the first half is a script
// expression whose value goes to a test object and comes back; the rest are
// raw automation values (type and bits) given to a script. Either crosses or
// fails with a text; nothing crashes and the stack stays balanced.
#include <duktape.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/script/runtime.h"
#include "host/script/value_bridge.h"

namespace {

using namespace qx::host::script;

// Plain values only: a type the bits cannot hold safely (pointers, arrays,
// references) is left to the table tests.
bool Plain(VARTYPE type) {
  switch (type) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_ERROR:
    case VT_BOOL:
    case VT_I1:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
      return true;
    default:
      return type > VT_UINT && type < VT_ARRAY && type != VT_VARIANT && type != VT_DECIMAL &&
             type != VT_RECORD && type != VT_BSTR && type != VT_DISPATCH && type != VT_UNKNOWN;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  Runtime runtime;
  duk_context *context = duk_create_heap_default();
  InstallRuntime(context, runtime);
  const std::size_t half = size / 2;
  const std::string source(reinterpret_cast<const char *>(data), half);
  if (duk_peval_lstring(context, source.data(), source.size()) == 0) {
    qx::com::Variant value;
    if (!ToValue(context, -1, value)) {
      const duk_idx_t top = duk_get_top(context);
      if (!PushValue(context, value, "value")) duk_pop(context);
      if (duk_get_top(context) != top) std::abort();
    }
  }
  duk_pop(context);
  for (std::size_t at = half; at + 10 <= size; at += 10) {
    VARIANT raw;
    std::memset(&raw, 0, sizeof raw);
    std::memcpy(&raw.vt, data + at, 2);
    std::memcpy(&raw.llVal, data + at + 2, 8);
    if (!Plain(raw.vt)) continue;
    const duk_idx_t top = duk_get_top(context);
    if (!PushValue(context, raw, "value")) duk_pop(context);
    if (duk_get_top(context) != top) std::abort();
  }
  runtime.link->context = nullptr;
  duk_destroy_heap(context);
  return 0;
}
