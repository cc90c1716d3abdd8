// Stand-ins for the desktop's services: windows of owners with their class,
// place, style and pop-up state, captures of them, and pictures read pixel
// by pixel. Tests set the windows and what a capture shows.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "host/callrecord/recorded_object.h"
#include "host/render/picture.h"
#include "host_windows_impl.h"
#include "qxcom/object.h"
#include "qxcom/wstring.h"

namespace qxOpenAppHook::testing {

// A picture over rendered pixels; it is its own size object.
class FakePicture : public qx::com::ComObject<qx::com::MultiThreaded, qx::host::IqxPictureImpl<FakePicture>,
                                              qx::host::IqxPictureSizeImpl<FakePicture>> {
 public:
  explicit FakePicture(qx::host::render::Picture pixels) : pixels_(std::move(pixels)) {}

  HRESULT STDMETHODCALLTYPE GetSize(IqxPictureSize **size) override;
  DWORD STDMETHODCALLTYPE GetPixel(LONG x, LONG y) override;
  LONG STDMETHODCALLTYPE GetWidth() override { return pixels_.Width(); }
  LONG STDMETHODCALLTYPE GetHeight() override { return pixels_.Height(); }

  HRESULT NotImplemented(const char *, int) const { return E_NOTIMPL; }

 private:
  qx::host::render::Picture pixels_;
};

struct FakeWindow {
  HWND handle;
  qx::com::WString className;
  RECT rect;
  DWORD style;
  // What the pop-up state probe answers: 0 or 1 open, anything else closed.
  LONG popupState = 2;
  // What a capture of the window shows; a window without one cannot be
  // captured.
  std::function<qx::host::render::Picture()> picture;
};

// What the window and picture services share.
struct FakeDesktop {
  std::map<DWORD, std::vector<FakeWindow>> windowsByOwner;
  std::map<HWND, DWORD> ownerOf;
  std::vector<qx::com::ComPtr<FakePicture>> captures;

  FakeWindow &Add(DWORD owner, FakeWindow window);
  FakeWindow *Find(HWND handle);
};

class FakeWindowService
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::host::IqxWindowServiceImpl<FakeWindowService>,
                                qx::host::IqxWindowOwnersImpl<FakeWindowService>>,
      public qx::host::RecordedObject {
 public:
  FakeWindowService(std::shared_ptr<qx::host::CallRecorder> recorder, std::shared_ptr<FakeDesktop> desktop)
      : RecordedObject(std::move(recorder), "Windows"), desktop_(std::move(desktop)) {}

  HRESULT STDMETHODCALLTYPE GetOwnerWindows(DWORD owner, IqxWindowList **windows) override;
  HRESULT STDMETHODCALLTYPE GetClassName(HWND window, BSTR *name) override;
  HRESULT STDMETHODCALLTYPE GetWindowRect(HWND window, RECT *rectangle) override;
  DWORD STDMETHODCALLTYPE GetStyle(HWND window) override;
  LONG STDMETHODCALLTYPE ProbePopupState(HWND window) override;
  // The first visible window of the class; the windows have no text.
  HWND STDMETHODCALLTYPE FindWindowByClass(LPCOLESTR className, LPCOLESTR text) override;
  BOOL STDMETHODCALLTYPE CaptureWindow(HWND window, LONG flags, LONG *capture) override;
  HRESULT STDMETHODCALLTYPE GetWindowOwner(HWND window, DWORD *owner, DWORD *second) override;

 private:
  std::shared_ptr<FakeDesktop> desktop_;
};

class FakePictureService
    : public qx::com::ComObject<qx::com::MultiThreaded, qx::host::IqxPictureServiceImpl<FakePictureService>>,
      public qx::host::RecordedObject {
 public:
  FakePictureService(std::shared_ptr<qx::host::CallRecorder> recorder, std::shared_ptr<FakeDesktop> desktop)
      : RecordedObject(std::move(recorder), "Pictures"), desktop_(std::move(desktop)) {}

  HRESULT STDMETHODCALLTYPE GetPicture(LONG capture, IqxPicture **picture) override;

 private:
  std::shared_ptr<FakeDesktop> desktop_;
};

}  // namespace qxOpenAppHook::testing
