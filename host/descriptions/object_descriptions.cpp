/*
 * Asks a provider object for the methods of one object type and turns its COM answer into plain
 * C++ structures. ReadObjectDescriptions wraps the type in a request object, which the provider
 * queries back through GetObjectType during the call. The variant array that returns is walked
 * element by element through ReadDescription. Failures along the way surface as exceptions, so a
 * caller gets either a complete list, no value, or a throw.
 */
#include "host/descriptions/object_descriptions.h"

#include <oleauto.h>

#include <new>
#include <stdexcept>

#include "host/text/bstr_text.h"
#include "qxcom/bstr.h"
#include "qxcom/result.h"
#include "qxcom/variant.h"
#include "qxmethodcall.h"
#include "qxobjectdescription.h"

namespace qx::host {
namespace {

using qx::com::Bstr;
using qx::com::ComPtr;

void Check(bool ok, const char *what) {
  if (!ok) throw std::runtime_error(what);
}

MethodDescription ReadDescription(const VARIANT &element) {
  // The type tag is checked before the union is read, because pdispVal and punkVal hold a pointer
  // only under these two tags.
  Check(element.vt == VT_DISPATCH || element.vt == VT_UNKNOWN, "an element holds no object");
  auto information = ComPtr<IUnknown>(element.vt == VT_DISPATCH ? static_cast<IUnknown *>(element.pdispVal)
                                                                : element.punkVal)
                         .Query<IqxMethodCallInformation>();
  Check(information != nullptr, "an element is no method-call information");
  MethodDescription description{};
  Bstr text;
  VARIANT_BOOL flag = VARIANT_FALSE;
  Check(SUCCEEDED(information->get_MethodName(text.Out())), "no method name");
  description.name = TextOf(text.Get());
  Check(SUCCEEDED(information->get_IsMethod(&flag)), "no method flag");
  // VARIANT_TRUE is -1, so the flag is compared with VARIANT_FALSE and any nonzero answer counts
  // as true.
  description.isMethod = flag != VARIANT_FALSE;
  Check(SUCCEEDED(information->get_IsHidden(&flag)), "no hidden flag");
  description.isHidden = flag != VARIANT_FALSE;
  LONG count = 0;
  Check(SUCCEEDED(information->get_ParameterCount(&count)), "no parameter count");
  for (LONG index = 0; index < count; ++index) {
    Check(SUCCEEDED(information->get_ParameterName(index, text.Out())), "no parameter name");
    description.parameters.push_back(TextOf(text.Get()));
  }
  return description;
}

}  // namespace

ObjectDescriptionRequest::ObjectDescriptionRequest(std::shared_ptr<CallRecorder> recorder, const GUID &type)
    : RecordedObject(std::move(recorder), "ObjectDescriptionRequest"), type_(type) {}

HRESULT ObjectDescriptionRequest::GetObjectType(GUID *type) {
  // Recorded ahead of the null check, so a call that is refused with E_POINTER leaves a record as
  // well.
  Record(3);
  QX_RETURN_E_POINTER_IF_NULL(type);
  *type = type_;
  return S_OK;
}

std::optional<std::vector<MethodDescription>> ReadObjectDescriptions(
    const std::shared_ptr<CallRecorder> &recorder, IUnknown *provider, const GUID &type) {
  auto describer = ComPtr<IUnknown>(provider).Query<IqxOpenApplicationObjectDescriptionProvider>();
  Check(describer != nullptr, "no object description provider");
  auto request = qx::com::MakeObject<ObjectDescriptionRequest>(recorder, type);
  if (!request) throw std::bad_alloc();
  qx::com::Variant answer;
  if (describer->GetObjectDescriptions(static_cast<IqxObjectDescriptionRequest *>(request.Get()),
                                       answer.Out()) == VARIANT_FALSE) {
    // No value means the provider declined; a provider that accepts but knows no methods gives an
    // empty vector instead.
    return std::nullopt;
  }
  Check(answer.vt == (VT_ARRAY | VT_VARIANT) && answer.parray && SafeArrayGetDim(answer.parray) == 1,
        "the answer is no one-dimensional array of variants");
  LONG lower = 0, upper = -1;
  Check(SUCCEEDED(SafeArrayGetLBound(answer.parray, 1, &lower)) &&
            SUCCEEDED(SafeArrayGetUBound(answer.parray, 1, &upper)),
        "the array has no bounds");
  std::vector<MethodDescription> descriptions;
  // The bounds come from the array, as a SAFEARRAY need not start at 0. An empty one has bounds
  // such as 0 and -1, so the loop does not run.
  for (LONG index = lower; index <= upper; ++index) {
    qx::com::Variant element;
    Check(SUCCEEDED(SafeArrayGetElement(answer.parray, &index, element.Out())), "an element cannot be read");
    descriptions.push_back(ReadDescription(element));
  }
  return descriptions;
}

}  // namespace qx::host
