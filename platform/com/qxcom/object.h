// COM objects from a list of interfaces: QueryInterface, reference counting
// and the module lock are derived from the list, and objects are created
// only on the heap, with a reference count of zero, through CreateObject.
#pragma once
#include <unknwn.h>

#include <atomic>
#include <new>

#include "qxcom/com_ptr.h"
#include "qxcom/module_lock.h"

namespace qx::com {

// Reference count models.
struct MultiThreaded {
  std::atomic<ULONG> count{0};
  ULONG Increment() noexcept { return ++count; }
  ULONG Decrement() noexcept { return --count; }
};
struct SingleThreaded {
  ULONG count = 0;
  ULONG Increment() noexcept { return ++count; }
  ULONG Decrement() noexcept { return --count; }
};

// An interface entry that also answers for the interfaces it derives from:
// Chain<IrzExtensionRegistrator, IrzKeyItem> answers both identifiers.
template <typename I, typename... Bases>
struct Chain : I {
  using Primary = I;
  static void *Find(Chain *self, REFIID iid) noexcept {
    I *p = self;
    if (iid == __uuidof(I) || ((iid == __uuidof(Bases)) || ...)) return p;
    return nullptr;
  }
};

namespace detail {
template <typename Entry, typename = void>
struct EntryTraits {
  using Primary = Entry;
  static void *Find(Entry *self, REFIID iid) noexcept {
    return iid == __uuidof(Entry) ? static_cast<void *>(self) : nullptr;
  }
};
template <typename Entry>
struct EntryTraits<Entry, std::void_t<typename Entry::Primary>> {
  using Primary = typename Entry::Primary;
  static void *Find(Entry *self, REFIID iid) noexcept { return Entry::Find(self, iid); }
};
template <typename First, typename...>
struct FirstOf {
  using type = First;
};
}  // namespace detail

template <typename ThreadModel, typename... Entries>
class ComObject : public Entries... {
 public:
  ComObject(const ComObject &) = delete;
  ComObject &operator=(const ComObject &) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override {
    if (!out) return E_POINTER;
    *out = FindInterface(iid);
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return refs_.Increment(); }
  ULONG STDMETHODCALLTYPE Release() override {
    ULONG left = refs_.Decrement();
    if (left == 0) delete this;
    return left;
  }

 protected:
  ComObject() noexcept { ModuleLock::Lock(); }
  virtual ~ComObject() { ModuleLock::Unlock(); }

  // The interface pointer for an identifier, or nullptr; IUnknown is the
  // first entry. Classes that answer more (an IDispatch shared by several
  // dual interfaces, say) extend this.
  virtual void *FindInterface(REFIID iid) noexcept {
    if (iid == __uuidof(IUnknown)) {
      using First = typename detail::FirstOf<Entries...>::type;
      return static_cast<IUnknown *>(
          static_cast<typename detail::EntryTraits<First>::Primary *>(static_cast<First *>(this)));
    }
    void *found = nullptr;
    ((found = found ? found : detail::EntryTraits<Entries>::Find(static_cast<Entries *>(this), iid)), ...);
    return found;
  }

 private:
  ThreadModel refs_;
};

// Creates an object with a reference count of zero (the caller's first
// QueryInterface or ComPtr takes the first reference); nullptr when memory
// runs out, for the object or for anything its constructor allocates.
template <typename T, typename... Args>
T *CreateObject(Args &&...args) noexcept {
  try {
    return new T(std::forward<Args>(args)...);
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
}

// Creates an object and answers a counted reference to it.
template <typename T, typename... Args>
ComPtr<T> MakeObject(Args &&...args) noexcept {
  return ComPtr<T>(CreateObject<T>(std::forward<Args>(args)...));
}

}  // namespace qx::com
