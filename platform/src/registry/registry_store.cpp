/*
 * Keeps the key tree alive through shared pointers and maps numeric handles to keys with their
 * granted access. Resolve turns a handle into a key, Walk follows or builds a path below it, and
 * Open gives the result a handle that Close removes. None of them takes the lock, so callers hold
 * it across the whole sequence.
 */
#include "registry/registry_store.h"

#include "kernel/text_case.h"

namespace qx::platform::registry {

bool NameLess::operator()(std::u16string_view a, std::u16string_view b) const {
  return LessIgnoringCase(a, b);
}

Store &Store::Instance() {
  static Store store;
  return store;
}

Store::Store() : localMachine_(std::make_shared<Key>()), currentUser_(std::make_shared<Key>()) {
  // Shares the node in the tree instead of copying it, so changes through either root show in
  // both.
  classesRoot_ = Walk(localMachine_, u"Software\\Classes", true, nullptr);
}

std::optional<OpenKey> Store::Resolve(HKEY handle) const {
  if (handle == HKEY_LOCAL_MACHINE) return OpenKey{localMachine_, KEY_ALL_ACCESS};
  if (handle == HKEY_CURRENT_USER) return OpenKey{currentUser_, KEY_ALL_ACCESS};
  if (handle == HKEY_CLASSES_ROOT) return OpenKey{classesRoot_, KEY_ALL_ACCESS};
  auto found = open_.find(reinterpret_cast<ULONG_PTR>(handle));
  if (found == open_.end()) return std::nullopt;
  return found->second;
}

std::shared_ptr<Key> Store::Walk(const std::shared_ptr<Key> &from, std::u16string_view path, bool create,
                                 bool *created) {
  std::shared_ptr<Key> key = from;
  if (created) *created = false;
  while (!path.empty()) {
    const size_t end = path.find(u'\\');
    const std::u16string_view name = path.substr(0, end);
    path = end == std::u16string_view::npos ? std::u16string_view() : path.substr(end + 1);
    // Skips empty names, so "\A\\B\" leads to the same key as "A\B".
    if (name.empty()) continue;
    auto child = key->children.find(name);
    if (child == key->children.end()) {
      if (!create) return nullptr;
      child = key->children.emplace(std::u16string(name), std::make_shared<Key>()).first;
      if (created) *created = true;
    } else if (created) {
      *created = false;
    }
    key = child->second;
  }
  return key;
}

HKEY Store::Open(std::shared_ptr<Key> key, REGSAM access) {
  // Numbers run 0x1000, 0x1004 and so on without reuse, so a closed handle does not come to mean a
  // later key.
  const ULONG_PTR handle = next_;
  next_ += 4;
  open_[handle] = OpenKey{std::move(key), access};
  return reinterpret_cast<HKEY>(handle);
}

bool Store::Close(HKEY handle) { return open_.erase(reinterpret_cast<ULONG_PTR>(handle)) == 1; }

}  // namespace qx::platform::registry
