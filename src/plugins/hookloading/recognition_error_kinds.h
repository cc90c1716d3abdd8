// The kinds of recognition notification a plug-in's browser side may raise,
// each with the caption and the description the host shows to the user.
#pragma once
#include <oaidl.h>

#include <initializer_list>
#include <vector>

#include "qxcom/bstr.h"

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
  explicit RecognitionErrorKinds(std::initializer_list<Text> kinds);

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

}  // namespace qxOpenApps
