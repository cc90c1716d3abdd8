/*
 * Keeps loaded bitmaps in one table and hands out their addresses as handles. AddBitmap() takes
 * ownership, FindBitmap() lends the bitmap, and DeleteBitmap() destroys it, after which a borrowed
 * pointer must not be used. One mutex guards the map in all three.
 */
#include <map>
#include <memory>
#include <mutex>

#include "kernel/bitmap_object.h"

namespace qx::platform {
namespace {

// A handle is the address of its bitmap, valid while it is in the table.
struct BitmapTable {
  std::mutex mutex;
  std::map<HGDIOBJ, std::unique_ptr<BitmapObject>> bitmaps;
};

BitmapTable &Bitmaps() {
  static BitmapTable table;
  return table;
}

}  // namespace

HBITMAP AddBitmap(BitmapObject bitmap) {
  auto owned = std::make_unique<BitmapObject>(std::move(bitmap));
  const auto handle = reinterpret_cast<HBITMAP>(owned.get());
  BitmapTable &table = Bitmaps();
  std::lock_guard lock(table.mutex);
  // Moving the unique_ptr leaves the bitmap where it is, so the handle taken from it above still
  // matches.
  table.bitmaps.emplace(handle, std::move(owned));
  return handle;
}

const BitmapObject *FindBitmap(HGDIOBJ handle) {
  BitmapTable &table = Bitmaps();
  std::lock_guard lock(table.mutex);
  const auto found = table.bitmaps.find(handle);
  return found == table.bitmaps.end() ? nullptr : found->second.get();
}

bool DeleteBitmap(HGDIOBJ handle) {
  BitmapTable &table = Bitmaps();
  std::lock_guard lock(table.mutex);
  // False for a handle that is not in the table, such as one already deleted.
  return table.bitmaps.erase(handle) != 0;
}

}  // namespace qx::platform
