// The kinds of recognition notification a plug-in's browser side may raise,
// each with the caption and the description the host shows to the user.
#pragma once
#include <oaidl.h>

#include <span>
#include <vector>

#include "qxcom/bstr.h"
#include "qxrecognitionerror.h"

namespace qxOpenApps {

struct RecognitionErrorKind {
  GUID id;
  qx::com::Bstr caption;
  qx::com::Bstr description;
};

class RecognitionErrorKinds {
 public:
  struct Text {
    GUID id;
    const OLECHAR *caption;
    const OLECHAR *description;
  };
  explicit RecognitionErrorKinds(std::span<const Text> kinds);

  // The operations of IqxRecognitionErrorDescriptor; E_INVALIDARG for an
  // index outside the list.
  HRESULT Count(LONG *count) const;
  HRESULT Id(LONG index, GUID *id) const;
  HRESULT Caption(LONG index, BSTR *caption) const;
  HRESULT Description(LONG index, BSTR *description) const;

 private:
  const RecognitionErrorKind *At(LONG index) const;

  std::vector<RecognitionErrorKind> kinds_;
};

// The kinds as the host asks for them: an interface entry of the plug-in's
// object that answers IqxRecognitionErrorDescriptor. Kinds gives them:
//   static constexpr RecognitionErrorKinds::Text kErrorKinds[];
template <typename Kinds>
class RecognitionErrorDescriptor : public IqxRecognitionErrorDescriptor {
 public:
  using Primary = IqxRecognitionErrorDescriptor;
  static void *Find(RecognitionErrorDescriptor *self, REFIID iid) noexcept {
    return iid == __uuidof(IqxRecognitionErrorDescriptor) ? static_cast<IqxRecognitionErrorDescriptor *>(self)
                                                          : nullptr;
  }

  HRESULT STDMETHODCALLTYPE GetErrorKindCount(LONG *count) override { return kinds_.Count(count); }
  HRESULT STDMETHODCALLTYPE GetErrorKindId(LONG index, GUID *kind) override { return kinds_.Id(index, kind); }
  HRESULT STDMETHODCALLTYPE GetErrorKindCaption(LONG index, BSTR *caption) override {
    return kinds_.Caption(index, caption);
  }
  HRESULT STDMETHODCALLTYPE GetErrorKindDescription(LONG index, BSTR *description) override {
    return kinds_.Description(index, description);
  }

 private:
  const RecognitionErrorKinds kinds_{Kinds::kErrorKinds};
};

}  // namespace qxOpenApps
