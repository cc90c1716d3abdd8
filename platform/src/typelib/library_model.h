// A type library as read from its file: immutable once loaded, so the type
// library and type info objects hand out pointers into it and any thread may
// read it. The descriptions (TYPEATTR, FUNCDESC, ...) are built once at load
// and point into nodes that never move (deques grow without moving).
#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <oleauto.h>

namespace qx::platform::typelib {

struct CallDescription;  // invocation, built on first use

struct FuncModel {
  FUNCDESC desc{};          // as the interface declares it; oVft in this process's pointer units
  FUNCDESC dispatchDesc{};  // seen through the dispatch half of a dual interface
  std::vector<ELEMDESC> params;
  std::vector<std::u16string> paramNames;  // empty where the parameter has no name
  std::u16string name;
  std::u16string docString;
  DWORD helpContext = 0;
  unsigned slot = 0;  // vtable slot

  // The call description is built once per member, by whichever thread
  // invokes it first; the member keys keep a pointer to it.
  mutable std::mutex callLock;
  mutable std::shared_ptr<const CallDescription> callOwner;
};

struct VarModel {
  VARDESC desc{};
  std::u16string name;
  std::u16string docString;
  DWORD helpContext = 0;
  VARIANT value{};  // VAR_CONST
  VarModel() = default;
  VarModel(const VarModel &) = delete;
  VarModel &operator=(const VarModel &) = delete;
  ~VarModel();
};

struct ImplTypeModel {
  HREFTYPE ref;
  INT flags;
};

struct TypeModel {
  UINT index = 0;
  HREFTYPE ref = 0;  // its offset in the type info table, as other types refer to it
  TYPEATTR attr{};   // of the stored kind; for a dual interface its dispatch half
  std::u16string name;
  std::u16string docString;
  DWORD helpContext = 0;
  std::deque<FuncModel> funcs;
  std::deque<VarModel> vars;
  std::vector<ImplTypeModel> implTypes;

  // A dual interface is stored once, as its dispatch half; the interface
  // half is derived from it.
  bool dual = false;
  TYPEATTR interfaceAttr{};
  std::vector<ImplTypeModel> interfaceImplTypes;

  // Filled when all types are read. The chain is this interface and its
  // bases, most derived first; dispatchMembers every function of the chain,
  // root first, as the dispatch half of a dual interface lists them.
  std::vector<const TypeModel *> chain;
  std::vector<const FuncModel *> dispatchMembers;
  // Member ids and kinds of the functions of the chain (of the type itself
  // for other kinds), most derived first, kept together for the lookup that
  // every invocation makes.
  struct MemberKey {
    MEMBERID memid;
    INVOKEKIND invkind;
    const FuncModel *func;
    // The function's call description, once it is built: later calls read
    // it from here without taking its lock.
    struct CallCache {
      mutable std::atomic<const CallDescription *> built{nullptr};
      CallCache() = default;
      CallCache(const CallCache &other) : built(other.built.load(std::memory_order_acquire)) {}
      CallCache &operator=(const CallCache &) = delete;
    } call;
  };
  std::vector<MemberKey> memberKeys;
  // The same functions by the hash of their names without regard to case,
  // in the order a name lookup meets them among equal hashes.
  struct NameKey {
    std::uint32_t hash;
    const FuncModel *func;
  };
  std::vector<NameKey> nameKeys;

  bool IsInterface() const { return attr.typekind == TKIND_INTERFACE || dual; }
  bool IsDispatchable() const;  // derives from IDispatch
};

// An ARRAYDESC with room for all its bounds.
struct ArrayDescStorage {
  explicit ArrayDescStorage(USHORT dims);
  ARRAYDESC *Get() { return reinterpret_cast<ARRAYDESC *>(bytes.get()); }
  std::unique_ptr<std::byte[]> bytes;
};

struct LibraryModel {
  TLIBATTR attr{};
  std::u16string name;
  std::u16string docString;
  std::u16string helpFile;
  DWORD helpContext = 0;
  HREFTYPE dispatchRef = static_cast<HREFTYPE>(-1);  // IDispatch, as the library names it

  std::deque<TypeModel> types;
  std::unordered_map<HREFTYPE, UINT> typeIndexOfRef;
  // Types of other libraries, by their import reference: the GUID where the
  // library names one.
  std::unordered_map<HREFTYPE, GUID> imports;

  std::deque<TYPEDESC> typeDescs;
  std::deque<ArrayDescStorage> arrayDescs;
  std::deque<PARAMDESCEX> defaults;

  LibraryModel() = default;
  LibraryModel(const LibraryModel &) = delete;
  LibraryModel &operator=(const LibraryModel &) = delete;
  ~LibraryModel();

  const TypeModel *TypeOfGuid(REFGUID guid) const;
  // The type a reference names: one of this library, or an imported one
  // that this library also defines (widl embeds the base interfaces). Null
  // when the reference leads elsewhere.
  const TypeModel *TypeOfRef(HREFTYPE ref) const;
};

}  // namespace qx::platform::typelib
