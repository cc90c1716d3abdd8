// CreateCompatibleDC and DeleteDC.
#include "gdi/device_contexts.h"

#include <cstdint>
#include <mutex>
#include <set>

#include "com/api_boundary.h"

namespace qx::platform {
namespace {

// Handles are numbered and never reused, so a deleted context stays unknown.
struct ContextTable {
  std::mutex mutex;
  std::set<HDC> live;
  std::uintptr_t next = 0x1000;
};

ContextTable &Contexts() {
  static ContextTable table;
  return table;
}

}  // namespace

bool IsDeviceContext(HDC handle) {
  ContextTable &table = Contexts();
  std::lock_guard lock(table.mutex);
  return table.live.contains(handle);
}

}  // namespace qx::platform

// A context compatible with another, or with the screen for 0; every
// context here is alike.
extern "C" HDC CreateCompatibleDC(HDC hdc) {
  return qx::platform::Win32Boundary<HDC>(nullptr, [&]() -> HDC {
    if (hdc && !qx::platform::IsDeviceContext(hdc)) return nullptr;
    qx::platform::ContextTable &table = qx::platform::Contexts();
    std::lock_guard lock(table.mutex);
    const auto handle = reinterpret_cast<HDC>(table.next);
    table.next += 4;
    table.live.insert(handle);
    return handle;
  });
}

extern "C" BOOL DeleteDC(HDC hdc) {
  qx::platform::ContextTable &table = qx::platform::Contexts();
  std::lock_guard lock(table.mutex);
  return table.live.erase(hdc) ? TRUE : FALSE;
}
