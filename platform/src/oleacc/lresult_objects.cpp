// An object handed across WM_GETOBJECT: the answering procedure parks it
// under a number (the message's result), and the asker takes it out once.
// Windows and their askers share the process here, so no marshalling is
// needed; an object never taken out stays parked, as it would on Windows
// until its timeout.
#include <oleacc.h>

#include <map>
#include <mutex>

namespace {

struct Parked {
  std::mutex mutex;
  std::map<LRESULT, IUnknown *> objects;
  LRESULT next = 1;
};

Parked &Parking() {
  static Parked parked;
  return parked;
}

}  // namespace

extern "C" LRESULT LresultFromObject(REFIID riid, WPARAM wParam, LPUNKNOWN punk) {
  if (!punk) return E_INVALIDARG;
  IUnknown *object = nullptr;
  const HRESULT hr = punk->QueryInterface(riid, reinterpret_cast<void **>(&object));
  if (FAILED(hr)) return hr;
  Parked &parked = Parking();
  std::lock_guard lock(parked.mutex);
  const LRESULT ticket = parked.next++;
  parked.objects[ticket] = object;
  return ticket;
}

extern "C" HRESULT ObjectFromLresult(LRESULT lResult, REFIID riid, WPARAM wParam, void **ppvObject) {
  if (!ppvObject) return E_INVALIDARG;
  *ppvObject = nullptr;
  IUnknown *object;
  {
    Parked &parked = Parking();
    std::lock_guard lock(parked.mutex);
    const auto found = parked.objects.find(lResult);
    if (lResult <= 0 || found == parked.objects.end()) return E_INVALIDARG;
    object = found->second;
    parked.objects.erase(found);
  }
  const HRESULT hr = object->QueryInterface(riid, ppvObject);
  object->Release();
  return hr;
}
