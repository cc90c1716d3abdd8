// The substitute registry: a tree of keys, each with typed values, and the
// table of open key handles. Names of keys and values compare without
// regard to case. HKEY_CLASSES_ROOT is the key Software\Classes of
// HKEY_LOCAL_MACHINE, as it is for a process without a user's own classes.
#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qx::platform::registry {

struct NameLess {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const;
};

struct Value {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

struct Key {
  std::map<std::u16string, std::shared_ptr<Key>, NameLess> children;
  std::map<std::u16string, Value, NameLess> values;
};

struct OpenKey {
  std::shared_ptr<Key> key;
  REGSAM access = 0;
};

class Store {
 public:
  static Store &Instance();

  // Every operation on the tree or the handles runs under this lock.
  std::unique_lock<std::mutex> Lock() { return std::unique_lock(lock_); }

  // The key behind a predefined or an open handle.
  std::optional<OpenKey> Resolve(HKEY handle) const;
  // The key at a path of names separated by "\" below a key; null when a
  // step is missing and create is false. created tells whether the last
  // step was made now.
  std::shared_ptr<Key> Walk(const std::shared_ptr<Key> &from, std::u16string_view path, bool create,
                            bool *created);
  HKEY Open(std::shared_ptr<Key> key, REGSAM access);
  bool Close(HKEY handle);

 private:
  Store();

  std::mutex lock_;
  std::shared_ptr<Key> localMachine_;
  std::shared_ptr<Key> currentUser_;
  std::shared_ptr<Key> classesRoot_;
  std::map<ULONG_PTR, OpenKey> open_;
  ULONG_PTR next_ = 0x1000;
};

}  // namespace qx::platform::registry
