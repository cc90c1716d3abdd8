#include "plugins/hookloading/recognition_error_kinds.h"

#include "qxcom/result.h"

namespace qxOpenApps {
namespace {

HRESULT CopyText(const qx::com::Bstr &text, BSTR *out) {
  QX_RETURN_E_POINTER_IF_NULL(out);
  *out = nullptr;
  qx::com::Bstr copy(text);
  // A null source text gives a null copy, which is no failure. Only a non-null text whose copy is
  // null means that memory ran out.
  if (text.Get() && !copy.Get()) return E_OUTOFMEMORY;
  *out = copy.Detach();
  return S_OK;
}

}  // namespace

RecognitionErrorKinds::RecognitionErrorKinds(std::span<const Text> kinds) {
  for (const Text &kind : kinds)
    kinds_.push_back({kind.id, qx::com::Bstr(kind.caption), qx::com::Bstr(kind.description)});
}

const RecognitionErrorKind *RecognitionErrorKinds::At(LONG index) const {
  // With four kinds, indexes 0 to 3 pass, while -1 and 4 give null. The pointer returned below
  // goes into the vector, which is filled only in the constructor.
  if (index < 0 || static_cast<size_t>(index) >= kinds_.size()) return nullptr;
  return &kinds_[static_cast<size_t>(index)];
}

HRESULT RecognitionErrorKinds::Count(LONG *count) const {
  QX_RETURN_E_POINTER_IF_NULL(count);
  *count = static_cast<LONG>(kinds_.size());
  return S_OK;
}

HRESULT RecognitionErrorKinds::Id(LONG index, GUID *id) const {
  QX_RETURN_E_POINTER_IF_NULL(id);
  const RecognitionErrorKind *kind = At(index);
  if (!kind) return E_INVALIDARG;
  *id = kind->id;
  return S_OK;
}

HRESULT RecognitionErrorKinds::Caption(LONG index, BSTR *caption) const {
  QX_RETURN_E_POINTER_IF_NULL(caption);
  *caption = nullptr;
  const RecognitionErrorKind *kind = At(index);
  return kind ? CopyText(kind->caption, caption) : E_INVALIDARG;
}

HRESULT RecognitionErrorKinds::Description(LONG index, BSTR *description) const {
  QX_RETURN_E_POINTER_IF_NULL(description);
  *description = nullptr;
  const RecognitionErrorKind *kind = At(index);
  return kind ? CopyText(kind->description, description) : E_INVALIDARG;
}

}  // namespace qxOpenApps
