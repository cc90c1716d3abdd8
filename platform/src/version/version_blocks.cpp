/*
 * Walks a version resource in place, without building a tree. FindVersionValue bounds the root by
 * VersionResourceLength, splits the path with Keys, and at each level scans the children until a
 * key matches. ReadBlock checks each block against the end of its parent before its fields are
 * used. The value it answers points into the caller's bytes and lives just as long as they do.
 */
#include "version/version_blocks.h"

#include <vector>

#include "kernel/text_case.h"

namespace qx::platform::version {

namespace {

constexpr std::size_t kHeader = 6;  // length, value length, type

// Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8. Offsets count from the start of the
// resource, not of the block.
std::size_t Align4(std::size_t at) { return (at + 3) & ~std::size_t{3}; }

WORD U16(const BYTE *p) { return static_cast<WORD>(p[0] | p[1] << 8); }

struct Block {
  std::size_t start = 0, end = 0;  // within the bytes
  std::u16string key;
  std::size_t value = 0, valueBytes = 0;
  UINT valueLength = 0;
  std::size_t children = 0;
};

// The block at start, which must end by limit.
bool ReadBlock(const BYTE *bytes, std::size_t start, std::size_t limit, Block *block) {
  if (start > limit || limit - start < kHeader) return false;
  const std::size_t length = U16(bytes + start);
  if (length < kHeader || length > limit - start) return false;
  block->start = start;
  block->end = start + length;
  const WORD valueLength = U16(bytes + start + 2);
  const bool text = U16(bytes + start + 4) == 1;
  block->key.clear();
  std::size_t at = start + kHeader;
  for (;; at += 2) {
    // The key must end with a zero inside the block; running out of bytes first means damage.
    if (block->end - at < 2) return false;
    const char16_t c = U16(bytes + at);
    if (!c) break;
    block->key.push_back(c);
  }
  block->value = Align4(at + 2);
  block->valueLength = valueLength;
  // A text value's length counts UTF-16 units, so its size in bytes is twice that.
  block->valueBytes = text ? 2u * valueLength : valueLength;
  // Padding after the key can step past the end of a block without a value. Clamping keeps the
  // subtraction below from wrapping.
  if (block->value > block->end) block->value = block->end;
  if (block->valueBytes > block->end - block->value) return false;
  block->children = Align4(block->value + block->valueBytes);
  return true;
}

std::vector<std::u16string_view> Keys(std::u16string_view path) {
  std::vector<std::u16string_view> keys;
  std::size_t at = 0;
  while (at <= path.size()) {
    const std::size_t end = std::min(path.find(u'\\', at), path.size());
    // Empty parts are dropped, so a path of backslashes alone has no keys and means the root.
    if (end > at) keys.push_back(path.substr(at, end - at));
    at = end + 1;
  }
  return keys;
}

}  // namespace

std::size_t VersionResourceLength(const BYTE *block, std::size_t size) {
  if (!block || size < kHeader) return 0;
  const std::size_t length = U16(block);
  return length >= kHeader && length <= size ? length : 0;
}

bool FindVersionValue(const BYTE *bytes, std::size_t size, std::u16string_view path, VersionValue *value) {
  Block block;
  if (!ReadBlock(bytes, 0, VersionResourceLength(bytes, size), &block)) return false;
  for (std::u16string_view key : Keys(path)) {
    Block child;
    bool found = false;
    // A block is at least kHeader long, so each step moves forward and the scan ends.
    for (std::size_t at = block.children; at < block.end; at = Align4(child.end)) {
      if (!ReadBlock(bytes, at, block.end, &child)) return false;
      if (EqualIgnoringCase(child.key, key)) {
        found = true;
        break;
      }
    }
    if (!found) return false;
    block = child;
  }
  // An empty value is a failure for the root but not for a deeper path, which succeeds with length
  // 0.
  if (block.valueBytes == 0 && path.find_first_not_of(u'\\') == std::u16string_view::npos) return false;
  value->data = bytes + block.value;
  value->length = block.valueLength;
  return true;
}

}  // namespace qx::platform::version
