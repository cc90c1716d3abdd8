/*
 * Converts values between automation VARIANTs and the Duktape stack. PushValue picks the
 * conversion by the type tag and hands arrays and objects to helpers; PushArray sends each element
 * back through PushValue, so an array inside a VARIANT array recurses. ToValue reads a stack slot,
 * without popping it, into a Variant. Both answer nullopt for success and a sentence for what
 * cannot cross, while a failed allocation in ToValue is thrown. The two directions undo each other
 * for objects: ToValue looks for a proxied object before it wraps, and PushObject looks for a
 * wrapped script object before it makes a proxy.
 */
#include "host/script/value_bridge.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "host/script/date_bridge.h"
#include "host/script/dispatch_proxy.h"
#include "host/script/script_object_dispatch.h"
#include "host/script/script_text.h"
#include "qxcom/query.h"

namespace qx::host::script {
namespace {

using qx::com::Variant;

constexpr double kLargestExactInteger = 9007199254740992.0;  // 2^53

std::string TypeText(VARTYPE type) { return "automation type " + std::to_string(type); }

// Element types whose value fits the VARIANT's value field; a DECIMAL or a
// record element would not.
bool HoldsElementsOf(VARTYPE type) {
  switch (type) {
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN:
    case VT_ERROR:
    case VT_BOOL:
    case VT_VARIANT:
      return true;
    default:
      return false;
  }
}

// Leaves exactly one new stack entry on success and none on failure. A null array pointer becomes
// null, not an empty script array.
std::optional<std::string> PushArray(duk_context *context, SAFEARRAY *array, VARTYPE type,
                                     const std::string &path) {
  if (!array) {
    duk_push_null(context);
    return std::nullopt;
  }
  if (SafeArrayGetDim(array) != 1)
    return "an array of " + std::to_string(SafeArrayGetDim(array)) +
           " dimensions cannot be given to a script";
  LONG lower = 0, upper = -1;
  if (FAILED(SafeArrayGetLBound(array, 1, &lower)) || FAILED(SafeArrayGetUBound(array, 1, &upper)))
    return "the bounds of an array cannot be read";
  // The element count is upper - lower + 1, so a difference of 16777215 is the largest one
  // accepted.
  if (upper - lower >= 1 << 24) return "an array of more than 16777216 elements cannot be given to a script";
  // The mask strips VT_ARRAY and leaves the element type: 0x2003 becomes 3, which is VT_I4.
  const VARTYPE elementType = type & VT_TYPEMASK;
  if (!HoldsElementsOf(elementType))
    return "an array of " + TypeText(elementType) + " cannot be given to a script";
  // This index counts from the bottom of the frame, so it still names the array while elements are
  // pushed above it.
  const duk_idx_t result = duk_push_array(context);
  // An empty array has upper = lower - 1, so the loop does not run and the script gets an array of
  // length 0.
  for (LONG index = lower; index <= upper; ++index) {
    Variant element;
    HRESULT hr = S_OK;
    if (elementType == VT_VARIANT) {
      // A VARIANT element brings its own type tag, so the whole structure is the target rather
      // than its value field.
      hr = SafeArrayGetElement(array, &index, static_cast<VARIANT *>(&element));
    } else {
      // The members of the value union share one address, so writing at llVal fills whichever
      // member the element type uses. The tag is set only after a successful read, so a failed one
      // never labels the field as holding a value.
      hr = SafeArrayGetElement(array, &index, &element.llVal);
      if (SUCCEEDED(hr)) element.vt = elementType;
    }
    if (FAILED(hr)) {
      // Takes the half-filled array off again, to keep the rule that a failure pushes nothing.
      duk_pop(context);
      return "element " + std::to_string(index) + " of an array cannot be read";
    }
    // The automation lower bound may be other than 0, but script indexes start at 0: bounds 1 to 3
    // become elements 0 to 2, and the path of the first ends in "[0]". A failed PushValue has
    // pushed nothing, so the single pop below removes the array itself.
    if (auto failure = PushValue(context, element, path + "[" + std::to_string(index - lower) + "]")) {
      duk_pop(context);
      return "element " + std::to_string(index - lower) + ": " + *failure;
    }
    // Also pops the element, so the array is back on top for the next round.
    duk_put_prop_index(context, result, static_cast<duk_uarridx_t>(index - lower));
  }
  return std::nullopt;
}

// Lets automation convert to a double, which spares a case for each type and takes care of scaled
// ones: a currency stored as 15000 arrives as 1.5.
std::optional<std::string> PushNumberOf(duk_context *context, const VARIANT &value) {
  Variant number;
  if (FAILED(VariantChangeType(&number, &value, 0, VT_R8)))
    return "a value of " + TypeText(value.vt) + " has no number";
  duk_push_number(context, number.dblVal);
  return std::nullopt;
}

// A null object is a script null, and one without IDispatch is refused, since a proxy needs it to
// reach members.
std::optional<std::string> PushObject(duk_context *context, IUnknown *object, const std::string &path) {
  if (!object) {
    duk_push_null(context);
    return std::nullopt;
  }
  auto dispatch = qx::com::TryQuery<IDispatch>(object);
  if (!dispatch) return "an object without IDispatch cannot be given to a script";
  // A script object that went out through ToValue comes back as itself rather than as a proxy
  // around its wrapper. When it cannot be pushed that way, the proxy below is used.
  if (auto mine = ScriptObjectOf(dispatch.Get()); mine && PushScriptObject(context, *mine.Get()))
    return std::nullopt;
  PushDispatchProxy(context, dispatch.Get(), path);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PushValue(duk_context *context, const VARIANT &value, const std::string &path) {
  // References have to be resolved before the array test and the switch, which read the value
  // fields directly. The copy follows the reference, and a result that is still one is refused, so
  // this recursion goes one level deep at most.
  if (value.vt & VT_BYREF) {
    Variant direct;
    if (FAILED(VariantCopyInd(&direct, &value))) return "a value held by reference cannot be read";
    if (direct.vt & VT_BYREF) return "a reference to a reference cannot be given to a script";
    return PushValue(context, direct, path);
  }
  // Arrays carry VT_ARRAY combined with the element type, so they would match no case of the
  // switch.
  if (value.vt & VT_ARRAY) return PushArray(context, value.parray, value.vt, path);
  switch (value.vt) {
    case VT_EMPTY:
      duk_push_undefined(context);
      return std::nullopt;
    case VT_NULL:
      duk_push_null(context);
      return std::nullopt;
    case VT_BOOL:
      // Automation's true is -1, so the test is against VARIANT_FALSE and any other value counts
      // as true.
      duk_push_boolean(context, value.boolVal != VARIANT_FALSE);
      return std::nullopt;
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DECIMAL:
      return PushNumberOf(context, value);
    case VT_DATE:
      return PushDate(context, value.date);
    case VT_I8:
      if (std::fabs(static_cast<double>(value.llVal)) > kLargestExactInteger)
        return "the 64-bit number " + std::to_string(value.llVal) + " does not fit a script number";
      duk_push_number(context, static_cast<double>(value.llVal));
      return std::nullopt;
    case VT_UI8:
      if (static_cast<double>(value.ullVal) > kLargestExactInteger)
        return "the 64-bit number " + std::to_string(value.ullVal) + " does not fit a script number";
      duk_push_number(context, static_cast<double>(value.ullVal));
      return std::nullopt;
    case VT_BSTR: {
      // The length comes from the BSTR itself, so a text with embedded zero characters crosses
      // whole. A null BSTR is an empty text: SysStringLen answers 0 for it.
      const std::string text = ToScriptText(
          qx::com::WStringView(value.bstrVal ? value.bstrVal : OLESTR(""), SysStringLen(value.bstrVal)));
      duk_push_lstring(context, text.data(), text.size());
      return std::nullopt;
    }
    case VT_ERROR:
      // A parameter left out answers this error; to a script it is no value.
      if (value.scode == DISP_E_PARAMNOTFOUND) {
        duk_push_undefined(context);
        return std::nullopt;
      }
      // Through the unsigned type an error code stays positive: 0x80004005 reaches the script as
      // 2147500037 rather than as a negative number.
      duk_push_number(context, static_cast<double>(static_cast<std::uint32_t>(value.scode)));
      return std::nullopt;
    case VT_DISPATCH:
      return PushObject(context, value.pdispVal, path);
    case VT_UNKNOWN:
      return PushObject(context, value.punkVal, path);
    default:
      return "a value of " + TypeText(value.vt) + " cannot be given to a script";
  }
}

std::optional<std::string> ToValue(duk_context *context, duk_idx_t index, Variant &out) {
  // Clearing first means that undefined, an index with no value and the refusals in this switch
  // leave the result empty without further work.
  out.Clear();
  switch (duk_get_type(context, index)) {
    case DUK_TYPE_UNDEFINED:
    case DUK_TYPE_NONE:
      return std::nullopt;
    case DUK_TYPE_NULL:
      out.vt = VT_NULL;
      return std::nullopt;
    case DUK_TYPE_BOOLEAN:
      out = Variant::Bool(duk_get_boolean(context, index));
      return std::nullopt;
    case DUK_TYPE_NUMBER: {
      const double number = duk_get_number(context, index);
      // The range is checked before the cast, because converting a double outside it to LONG is
      // undefined. So 3.0 becomes the integer 3, while 2147483648, 0.5, NaN and the infinities
      // stay doubles. Negative zero stays one too, as an integer would lose its sign.
      const bool whole = std::isfinite(number) && number == std::trunc(number) &&
                         number >= std::numeric_limits<LONG>::min() &&
                         number <= std::numeric_limits<LONG>::max() && !(number == 0 && std::signbit(number));
      out = whole ? Variant::Int(static_cast<LONG>(number)) : Variant::Double(number);
      return std::nullopt;
    }
    case DUK_TYPE_STRING: {
      // Duktape reports symbols as strings, so they must be sorted out before the bytes are read
      // as text.
      if (duk_is_symbol(context, index)) return "a symbol cannot be passed to a test object";
      duk_size_t length = 0;
      const char *bytes = duk_get_lstring(context, index, &length);
      const qx::com::WString text = FromScriptText(std::string_view(bytes, length));
      // The type tag is set after the allocation is checked, so the throw leaves an empty value
      // and not a string tag over a null pointer.
      out.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
      if (!out.bstrVal) throw std::bad_alloc();
      out.vt = VT_BSTR;
      return std::nullopt;
    }
    case DUK_TYPE_OBJECT:
    case DUK_TYPE_LIGHTFUNC: {
      // The order of these tests matters: buffer objects, Dates and proxies are all objects to
      // Duktape, and the general wrapper at the end would take each of them.
      if (duk_is_buffer_data(context, index)) return "a buffer cannot be passed to a test object";
      if (IsScriptDate(context, index)) return ToDate(context, index, out);
      if (IDispatch *proxied = ProxiedObject(context, index)) {
        out = Variant::Dispatch(proxied);
        return std::nullopt;
      }
      auto wrapper = WrapScriptObject(context, index);
      if (!wrapper) throw std::bad_alloc();
      out = Variant::Dispatch(wrapper.Get());
      return std::nullopt;
    }
    case DUK_TYPE_BUFFER:
      return "a buffer cannot be passed to a test object";
    case DUK_TYPE_POINTER:
      return "a pointer cannot be passed to a test object";
    default:
      return "a value of an unknown script type cannot be passed to a test object";
  }
}

}  // namespace qx::host::script
