// The native object of a browser window's node, under the type
// IqxNativeWindowObject: it answers the window, for the host's window notice
// to find when a node tells no window of its own.
#pragma once
#include "host/callrecord/recorded_object.h"
#include "host_windows_impl.h"
#include "qxcom/object.h"

namespace qx::host::webnodes {

class NativeWindowObject
    : public qx::com::ComObject<qx::com::MultiThreaded, IqxNativeWindowObjectImpl<NativeWindowObject>>,
      public RecordedObject {
 public:
  NativeWindowObject(std::shared_ptr<CallRecorder> recorder, std::string nodeName, HWND window)
      : RecordedObject(std::move(recorder), "NativeWindowObject", std::move(nodeName)), window_(window) {}

  HRESULT STDMETHODCALLTYPE GetWindow(HWND *window) override;

 private:
  const HWND window_;
};

}  // namespace qx::host::webnodes
