/*
 * Drives an automation object late bound, through IDispatch alone, and turns failures into
 * exceptions that carry a location code and, where known, the member name. The public calls come
 * in pairs, by dispatch id or by name; the name forms resolve first, and both then meet in the
 * same private helpers. Reads, writes and method calls all end in Invoke, which builds the
 * parameters and raises errors. Typed reads convert the result afterwards, and text reads also
 * follow objects to their "OleValue".
 */
#include "framework/driver/disp_driver.h"

#include <new>

#include "framework/errors/throw_if_failed.h"
#include "qxcom/bstr.h"
#include "qxcom/excep_info.h"
#include "qxidentifiers.h"

namespace qxOpenAppHook {
namespace {

using qx::com::ComPtr;
using qx::com::Variant;
using qx::com::WString;

// Failure sites of the driver.
enum : int {
  kLocationNoDispatch = 2201,
  kLocationNotDispatchValue = 2202,
  kLocationNameLookup = 2203,
  kLocationGetProperty = 2204,
  kLocationObjectProperty = 2205,
  kLocationObjectPropertyType = 2206,
  kLocationStringProperty = 2207,
  kLocationStringConversion = 2208,
  kLocationStringStore = 2209,
  kLocationStringDepth = 2210,
  kLocationIntProperty = 2211,
  kLocationBoolProperty = 2212,
  kLocationPutProperty = 2213,
  kLocationPutString = 2214,
  kLocationPutInt = 2215,
  kLocationCallMethod = 2216,
  kLocationUnbound = 2217,
  kLocationStringDereference = 2218,
  kLocationIntConversion = 2219,
  kLocationBoolConversion = 2220,
};

// An object's "OleValue" may itself be an object; a chain this long is a
// loop, not a value.
constexpr int kLongestValueChain = 16;

// Objects without the special lookup interface are asked through their own IDispatch. The local
// smart pointer keeps the lookup interface referenced while the plain pointer is in use.
HRESULT LookUp(IDispatch *dispatch, const OLECHAR *name, DISPID *dispId) {
  ComPtr<IUnknown> lookup;
  IDispatch *names = dispatch;
  // Its slot 5 is IDispatch's GetIDsOfNames, so it is called through the
  // IDispatch layout.
  if (SUCCEEDED(ComPtr<IDispatch>(dispatch).AsIID(qx::contract::kNameLookupInterface, &lookup)) && lookup) {
    names = reinterpret_cast<IDispatch *>(lookup.Get());
  }
  LPOLESTR nameList[] = {const_cast<LPOLESTR>(name)};
  return names->GetIDsOfNames(IID_NULL, nameList, 1, LOCALE_USER_DEFAULT, dispId);
}

// The dispatch reference a value holds directly or by reference (which may
// be empty); any other value is not an object.
IDispatch *DispatchIn(const VARIANT &value, int location, const OLECHAR *member) {
  // The pointer is borrowed from the value, so the caller has to take its own reference before the
  // value is cleared.
  if (value.vt == VT_DISPATCH) return value.pdispVal;
  if (value.vt == (VT_DISPATCH | VT_BYREF) && value.ppdispVal) return *value.ppdispVal;
  throw CqxBadHRInvokeException(E_INVALIDARG, location, member);
}

}  // namespace

// A null pointer is accepted here and makes an unbound driver; the error comes at the first use,
// from RequireBound.
CqxDispDriver::CqxDispDriver(IDispatch *dispatch) : dispatch_(dispatch) {}

CqxDispDriver::CqxDispDriver(IUnknown *object) {
  // Unlike the constructor from IDispatch, this one refuses null at once, as well as an object
  // that has no IDispatch.
  if (!object || FAILED(ComPtr<IUnknown>(object).As(&dispatch_)) || !dispatch_) {
    throw CqxBadHRInvokeException(ERROR_INVALID_STATE, kLocationNoDispatch);
  }
}

// A value that is not an object throws, but an object value holding null gives an unbound driver.
CqxDispDriver::CqxDispDriver(const VARIANT &value)
    : dispatch_(DispatchIn(value, kLocationNotDispatchValue, nullptr)) {}

// Any lookup failure gives false, not just an unknown name. An unbound driver still throws.
bool CqxDispDriver::FindDispId(const OLECHAR *name, DISPID *dispId) const {
  RequireBound(name);
  return SUCCEEDED(LookUp(dispatch_.Get(), name, dispId));
}

DISPID CqxDispDriver::GetDispId(const OLECHAR *name) const {
  RequireBound(name);
  DISPID dispId = DISPID_UNKNOWN;
  ThrowIfFailed(LookUp(dispatch_.Get(), name, &dispId), kLocationNameLookup, name);
  return dispId;
}

CqxDispDriver::Member CqxDispDriver::Resolve(const OLECHAR *name) const { return {GetDispId(name), name}; }

Variant CqxDispDriver::Invoke(Member member, WORD flags, VARIANT *arguments, UINT count, int location) const {
  RequireBound(member.name);
  DISPID putId = DISPID_PROPERTYPUT;
  const bool put = flags == DISPATCH_PROPERTYPUT;
  // Automation expects the new value of a property put as a named argument with the id
  // DISPID_PROPERTYPUT. Reads and method calls pass no named arguments.
  DISPPARAMS params = {arguments, put ? &putId : nullptr, count, put ? 1u : 0u};
  Variant result;
  qx::com::ExcepInfo exception;
  UINT argumentError = 0;
  const HRESULT hr = dispatch_->Invoke(member.dispId, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                       put ? nullptr : result.Out(), &exception, &argumentError);
  if (FAILED(hr)) {
    // A server may postpone filling in its error details, so they are requested before the
    // exception is built from them.
    if (exception.pfnDeferredFillIn) (void)exception.pfnDeferredFillIn(&exception);
    throw CqxBadHRInvokeException(hr, location, member.name, &exception);
  }
  return result;
}

Variant CqxDispDriver::Get(Member member, int location) const {
  return Invoke(member, DISPATCH_PROPERTYGET, nullptr, 0, location);
}

void CqxDispDriver::RequireBound(const OLECHAR *member) const {
  if (!dispatch_) throw CqxBadHRInvokeException(ERROR_INVALID_STATE, kLocationUnbound, member);
}

// The read and the conversion report different locations, so a property that cannot be read is
// told apart from one of the wrong type. Read as VT_I4, the text "12" gives 12, while "abc" throws
// with the conversion location.
Variant CqxDispDriver::Converted(Member member, VARTYPE type, int getLocation, int conversionLocation) const {
  Variant value = Get(member, getLocation);
  Variant converted;
  ThrowIfFailed(VariantChangeType(&converted, &value, 0, type), conversionLocation, member.name);
  return converted;
}

CqxDispDriver CqxDispDriver::ObjectProperty(Member member) const {
  Variant value = Get(member, kLocationObjectProperty);
  // The driver is built while the value still holds the object. A property holding a null object
  // gives an unbound driver rather than an error here.
  return CqxDispDriver(DispatchIn(value, kLocationObjectPropertyType, member.name));
}

WString CqxDispDriver::String(Member member, int depth) const {
  Variant value = Get(member, kLocationStringProperty);
  // References are resolved first because the object test below recognises only a plain
  // VT_DISPATCH.
  if (value.vt & VT_BYREF) {
    Variant referenced;
    ThrowIfFailed(VariantCopyInd(&referenced, &value), kLocationStringDereference, member.name);
    value = std::move(referenced);
  }
  if (value.vt == VT_DISPATCH) {
    // A null object reads as empty text, not as an error.
    if (!value.pdispVal) return WString();
    // The public calls start at depth 0, so up to 16 "OleValue" steps are followed. If the value
    // read at depth 16 is still a non-null object, the read fails, which also bounds the
    // recursion.
    if (depth >= kLongestValueChain)
      throw CqxBadHRInvokeException(E_UNEXPECTED, kLocationStringDepth, member.name);
    CqxDispDriver object(value.pdispVal);
    // The name is resolved again on the new object, since dispatch ids belong to the object that
    // issued them.
    return object.String(object.Resolve(OLESTR("OleValue")), depth + 1);
  }
  Variant converted;
  // A number such as 42 becomes "42" and an empty value becomes empty text, but VT_NULL has no
  // text form and throws.
  ThrowIfFailed(VariantChangeType(&converted, &value, 0, VT_BSTR), kLocationStringConversion, member.name);
  try {
    return qx::com::TextOf(converted.bstrVal);
  } catch (const std::bad_alloc &) {
    // Running out of memory is reported as the driver's own exception, so it carries the location
    // and member like the other failures.
    throw CqxBadHRInvokeException(ERROR_NOT_ENOUGH_MEMORY, kLocationStringStore, member.name);
  }
}

void CqxDispDriver::Put(Member member, const VARIANT &value, int location) const {
  // The parameter block needs a writable VARIANT, so the constant value is copied first.
  Variant argument(value);
  Invoke(member, DISPATCH_PROPERTYPUT, &argument, 1, location);
}

Variant CqxDispDriver::Call(Member member, const VARIANT *arguments, UINT count, int location) const {
  // Automation passes the last argument first.
  Variant reversed[2];
  // For two arguments a and b, a goes to index 1 and b to index 0. The array has room for two, so
  // count must not exceed 2; the CallMethod overloads pass 0, 1 or 2.
  for (UINT i = 0; i < count; ++i) reversed[count - 1 - i] = Variant(arguments[i]);
  return Invoke(member, DISPATCH_METHOD, count ? reversed : nullptr, count, location);
}

Variant CqxDispDriver::GetProperty(DISPID dispId) const {
  // The overloads taking a dispatch id have no name to pass on, so their exceptions identify the
  // failure by location only.
  return Get({dispId, nullptr}, kLocationGetProperty);
}
CqxDispDriver CqxDispDriver::GetObjectProperty(DISPID dispId) const {
  return ObjectProperty({dispId, nullptr});
}
WString CqxDispDriver::GetString(DISPID dispId) const { return String({dispId, nullptr}, 0); }
LONG CqxDispDriver::GetInt(DISPID dispId) const {
  return Converted({dispId, nullptr}, VT_I4, kLocationIntProperty, kLocationIntConversion).lVal;
}
bool CqxDispDriver::GetBool(DISPID dispId) const {
  // Comparing with VARIANT_FALSE accepts any nonzero value as true, not just VARIANT_TRUE, which
  // is -1.
  return Converted({dispId, nullptr}, VT_BOOL, kLocationBoolProperty, kLocationBoolConversion).boolVal !=
         VARIANT_FALSE;
}
void CqxDispDriver::PutProperty(DISPID dispId, const VARIANT &value) const {
  Put({dispId, nullptr}, value, kLocationPutProperty);
}
void CqxDispDriver::PutString(DISPID dispId, const WString &value) const {
  // The temporary text value lives until the whole statement ends, so it outlasts the call.
  Put({dispId, nullptr}, Variant::Text(value.c_str()), kLocationPutString);
}
void CqxDispDriver::PutInt(DISPID dispId, LONG value) const {
  Put({dispId, nullptr}, Variant::Int(value), kLocationPutInt);
}
Variant CqxDispDriver::CallMethod(DISPID dispId) const {
  return Call({dispId, nullptr}, nullptr, 0, kLocationCallMethod);
}
Variant CqxDispDriver::CallMethod(DISPID dispId, const VARIANT &argument) const {
  return Call({dispId, nullptr}, &argument, 1, kLocationCallMethod);
}
Variant CqxDispDriver::CallMethod(DISPID dispId, const VARIANT &argument1, const VARIANT &argument2) const {
  // These are plain structure copies that own nothing; strings and objects inside them still
  // belong to the caller's arguments.
  const VARIANT arguments[] = {argument1, argument2};
  return Call({dispId, nullptr}, arguments, 2, kLocationCallMethod);
}

Variant CqxDispDriver::GetProperty(const OLECHAR *name) const {
  // Name overloads look the name up on every call. For repeated access, GetDispId once and the
  // overloads taking an id save that extra call to the object.
  return Get(Resolve(name), kLocationGetProperty);
}
CqxDispDriver CqxDispDriver::GetObjectProperty(const OLECHAR *name) const {
  return ObjectProperty(Resolve(name));
}
WString CqxDispDriver::GetString(const OLECHAR *name) const { return String(Resolve(name), 0); }
LONG CqxDispDriver::GetInt(const OLECHAR *name) const {
  return Converted(Resolve(name), VT_I4, kLocationIntProperty, kLocationIntConversion).lVal;
}
bool CqxDispDriver::GetBool(const OLECHAR *name) const {
  return Converted(Resolve(name), VT_BOOL, kLocationBoolProperty, kLocationBoolConversion).boolVal !=
         VARIANT_FALSE;
}
void CqxDispDriver::PutProperty(const OLECHAR *name, const VARIANT &value) const {
  // Resolve runs before Put, so an unknown name throws with the name lookup location and nothing
  // is written.
  Put(Resolve(name), value, kLocationPutProperty);
}
void CqxDispDriver::PutString(const OLECHAR *name, const WString &value) const {
  Put(Resolve(name), Variant::Text(value.c_str()), kLocationPutString);
}
void CqxDispDriver::PutInt(const OLECHAR *name, LONG value) const {
  Put(Resolve(name), Variant::Int(value), kLocationPutInt);
}
Variant CqxDispDriver::CallMethod(const OLECHAR *name) const {
  return Call(Resolve(name), nullptr, 0, kLocationCallMethod);
}
Variant CqxDispDriver::CallMethod(const OLECHAR *name, const VARIANT &argument) const {
  return Call(Resolve(name), &argument, 1, kLocationCallMethod);
}
Variant CqxDispDriver::CallMethod(const OLECHAR *name, const VARIANT &argument1,
                                  const VARIANT &argument2) const {
  const VARIANT arguments[] = {argument1, argument2};
  return Call(Resolve(name), arguments, 2, kLocationCallMethod);
}

}  // namespace qxOpenAppHook
