#include "host/recording/control_event_properties.h"

#include <oleauto.h>

#include <new>

#include "qxcom/bstr.h"

namespace qx::host {
namespace {

using qx::com::Variant;

// A vector of `count` elements of `type`, filled by `put` (element, index);
// throws std::bad_alloc.
template <typename Put>
Variant Vector(VARTYPE type, size_t count, Put put) {
  SAFEARRAY *array = SafeArrayCreateVector(type, 0, static_cast<ULONG>(count));
  if (!array) throw std::bad_alloc();
  Variant value;
  value.vt = static_cast<VARTYPE>(VT_ARRAY | type);
  value.parray = array;
  for (LONG i = 0; i < static_cast<LONG>(count); ++i)
    if (FAILED(put(array, i))) throw std::bad_alloc();
  return value;
}

template <typename Element, typename Read>
std::vector<Element> Elements(const VARIANT &value, VARTYPE type, Read read) {
  std::vector<Element> elements;
  if (value.vt != (VT_ARRAY | type) || !value.parray || SafeArrayGetDim(value.parray) != 1) return elements;
  LONG low = 0, high = -1;
  SafeArrayGetLBound(value.parray, 1, &low);
  SafeArrayGetUBound(value.parray, 1, &high);
  for (LONG i = low; i <= high; ++i) elements.push_back(read(value.parray, i));
  return elements;
}

}  // namespace

Variant TextArray(const std::vector<qx::com::WString> &texts) {
  return Vector(VT_BSTR, texts.size(), [&](SAFEARRAY *array, LONG i) {
    qx::com::Bstr text{qx::com::WStringView(texts[static_cast<size_t>(i)])};
    return SafeArrayPutElement(array, &i, text.Get());
  });
}

std::vector<qx::com::WString> TextsOf(const VARIANT &value) {
  return Elements<qx::com::WString>(value, VT_BSTR, [](SAFEARRAY *array, LONG i) {
    BSTR text = nullptr;
    qx::com::WString copy;
    if (SUCCEEDED(SafeArrayGetElement(array, &i, &text)) && text) copy.assign(text, SysStringLen(text));
    SysFreeString(text);
    return copy;
  });
}

Variant IndexArray(const std::vector<LONG> &indexes) {
  return Vector(VT_I4, indexes.size(), [&](SAFEARRAY *array, LONG i) {
    LONG index = indexes[static_cast<size_t>(i)];
    return SafeArrayPutElement(array, &i, &index);
  });
}

std::vector<LONG> IndexesOf(const VARIANT &value) {
  return Elements<LONG>(value, VT_I4, [](SAFEARRAY *array, LONG i) {
    LONG index = -1;
    (void)SafeArrayGetElement(array, &i, &index);
    return index;
  });
}

}  // namespace qx::host
