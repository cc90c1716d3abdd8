/*
 * Maps an object type to method-call descriptions and hands them over as an automation array. The
 * descriptions are first gathered behind smart pointers, then stored one by one in a vector of
 * variants, so a type without descriptions is turned away before an array exists. The caller's
 * variant is written last, once the array is complete.
 */
#include "plugins/silverlight/object_descriptions.h"

#include <oleauto.h>

#include <vector>

#include "framework/method_call/method_call_information.h"
#include "plugins/silverlight/silverlight_identity.h"
#include "qxcom/variant.h"

namespace qxOpenApps::silverlight {
namespace {

using qx::com::ComPtr;

std::vector<ComPtr<IqxMethodCallInformation>> DescriptionsOf(REFGUID type) {
  std::vector<ComPtr<IqxMethodCallInformation>> descriptions;
  const bool browserObject = type == kBrowserObjectType;
  if (browserObject)
    descriptions.push_back(qxOpenAppHook::CreateMethodCallInformation(OLESTR("SlApplication"), nullptr, 0));
  // The browser type passes both tests and so yields two elements, SlApplication at index 0 and
  // SlObject at index 1.
  if (browserObject || type == kOpenAppType) {
    static constexpr const OLECHAR *kParameters[] = {OLESTR("Name"), OLESTR("Caption"), OLESTR("Index")};
    descriptions.push_back(qxOpenAppHook::CreateMethodCallInformation(OLESTR("SlObject"), kParameters, 3));
  }
  return descriptions;
}

}  // namespace

VARIANT_BOOL DescribeObjectsOfType(REFGUID type, VARIANT *out) {
  const std::vector<ComPtr<IqxMethodCallInformation>> descriptions = DescriptionsOf(type);
  if (descriptions.empty() || !out) return VARIANT_FALSE;
  SAFEARRAY *array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(descriptions.size()));
  if (!array) return VARIANT_FALSE;
  for (LONG index = 0; index < static_cast<LONG>(descriptions.size()); ++index) {
    // Each is an automation object; the array keeps a reference of its own.
    const ComPtr<IDispatch> description = descriptions[static_cast<size_t>(index)].Query<IDispatch>();
    qx::com::Variant element = qx::com::Variant::Dispatch(description.Get());
    // Destroying the array also releases the elements stored so far, and out is still untouched.
    if (!description || FAILED(SafeArrayPutElement(array, &index, &element))) {
      SafeArrayDestroy(array);
      return VARIANT_FALSE;
    }
  }
  // VariantInit releases nothing, so out must not own a value on entry; from here the caller owns
  // the array.
  VariantInit(out);
  out->vt = VT_ARRAY | VT_VARIANT;
  out->parray = array;
  return VARIANT_TRUE;
}

}  // namespace qxOpenApps::silverlight
