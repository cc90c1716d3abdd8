/*
 * Creates one Desktop and shares it among the window service, the picture service and the input
 * delivery, so that all three work on the same windows.
 */
#include "host/desktop/install_desktop.h"

#include <new>

#include "host/desktop/desktop_input.h"
#include "host/desktop/picture_service.h"
#include "host/desktop/window_service.h"

namespace qx::host::desktop {

std::shared_ptr<Desktop> InstallDesktop(Host &host, InputService &input) {
  auto desktop = std::make_shared<Desktop>();
  auto windows = qx::com::MakeObject<WindowService>(host.Recorder(), desktop);
  auto pictures = qx::com::MakeObject<PictureService>(host.Recorder(), desktop);
  // Checked before anything is registered, so a failed allocation leaves the host unchanged.
  if (!windows || !pictures) throw std::bad_alloc();
  host.AddService(__uuidof(IqxWindowService), windows.Query<IUnknown>());
  host.AddService(__uuidof(IqxPictureService), pictures.Query<IUnknown>());
  input.SetDelivery(std::make_shared<DesktopInput>(desktop));
  return desktop;
}

}  // namespace qx::host::desktop
