// The kinds of recognition notification a plug-in's browser side may raise,
// each with the caption and the description the host shows to the user.
#pragma once
#include <oaidl.h>

#include <initializer_list>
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

// The plug-in's IqxRecognitionErrorDescriptor over the kinds it keeps: an
// interface entry of the plug-in's object.
class RecognitionErrorDescriptor : public IqxRecognitionErrorDescriptor {
 public:
  using Primary = IqxRecognitionErrorDescriptor;
  static void *Find(RecognitionErrorDescriptor *self, REFIID iid) noexcept {
    return iid == __uuidof(IqxRecognitionErrorDescriptor) ? static_cast<IqxRecognitionErrorDescriptor *>(self)
                                                          : nullptr;
  }

  HRESULT STDMETHODCALLTYPE GetErrorKindCount(LONG *count) override { return ErrorKinds().Count(count); }
  HRESULT STDMETHODCALLTYPE GetErrorKindId(LONG index, GUID *kind) override {
    return ErrorKinds().Id(index, kind);
  }
  HRESULT STDMETHODCALLTYPE GetErrorKindCaption(LONG index, BSTR *caption) override {
    return ErrorKinds().Caption(index, caption);
  }
  HRESULT STDMETHODCALLTYPE GetErrorKindDescription(LONG index, BSTR *description) override {
    return ErrorKinds().Description(index, description);
  }

 protected:
  virtual const RecognitionErrorKinds &ErrorKinds() const = 0;
};

}  // namespace qxOpenApps
