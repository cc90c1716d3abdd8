// An owned exception record: the strings a callee wrote into it are freed
// whatever happens.
#pragma once
#include <oaidl.h>
#include <oleauto.h>

namespace qx::com {

struct ExcepInfo : EXCEPINFO {
  ExcepInfo() noexcept : EXCEPINFO{} {}
  ~ExcepInfo() {
    SysFreeString(bstrSource);
    SysFreeString(bstrDescription);
    SysFreeString(bstrHelpFile);
  }
  ExcepInfo(const ExcepInfo &) = delete;
  ExcepInfo &operator=(const ExcepInfo &) = delete;
};

}  // namespace qx::com
