// The in-process server "msxml4.dll": the version 4.0 document class through
// DllGetClassObject, unloadable when no object of it lives.
#include <windows.h>

#include "dom_document.h"
#include "qxcom/module_lock.h"

namespace qx::msxml {
namespace {

// {88D969C0-F192-11D4-A65F-0040963251E5}, the version 4.0 document.
constexpr CLSID kDocument40 = {0x88D969C0, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};

// Holds no state of its own between calls: each CreateInstance makes a separate document.
class DocumentFactory : public qx::com::ComObject<qx::com::MultiThreaded, IClassFactory> {
 public:
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown *outer, REFIID iid, void **out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    auto document = qx::com::MakeObject<Document>();
    if (!document) return E_OUTOFMEMORY;
    // The local pointer lets go of its reference on return, so the document lives on only if
    // QueryInterface succeeded and gave the caller one; an unsupported iid destroys it.
    return document->QueryInterface(iid, out);
  }
  // Raises or lowers the count that DllCanUnloadNow reads; a lock without its unlock keeps that
  // answer at S_FALSE.
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    if (lock) {
      qx::com::ModuleLock::Lock();
    } else {
      qx::com::ModuleLock::Unlock();
    }
    return S_OK;
  }
};

}  // namespace
}  // namespace qx::msxml

QX_DLLENTRY BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

QX_DLLEXPORT HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID *out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // Another class is refused before a factory is made, with out already null.
  if (clsid != qx::msxml::kDocument40) return CLASS_E_CLASSNOTAVAILABLE;
  auto factory = qx::com::MakeObject<qx::msxml::DocumentFactory>();
  if (!factory) return E_OUTOFMEMORY;
  return factory->QueryInterface(iid, out);
}

QX_DLLEXPORT HRESULT STDAPICALLTYPE DllCanUnloadNow() {
  return qx::com::ModuleLock::Count() == 0 ? S_OK : S_FALSE;
}
