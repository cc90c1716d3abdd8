/*
 * Finds entries in a resource section given as raw bytes, checking offsets before following them.
 * EntryCount vouches for the header and the array of records, StoredId for the names and
 * ResourceEntryAt for the data range. FindResourceEntry scans the records in order and hands a
 * match to ResourceEntryAt, which also accepts an entry offset kept from an earlier lookup.
 */
#include "kernel/resource_table.h"

#include <cstring>
#include <string>
#include <variant>

#include "kernel/text_case.h"

namespace qx::platform {
namespace {

constexpr std::uint32_t kHeaderSize = 16;
constexpr std::uint32_t kEntrySize = 24;
constexpr std::uint32_t kVersion = 1;

using ResourceId = std::variant<std::uint32_t, std::u16string>;

// Copying avoids an unaligned read. Nothing is checked here: the caller must know that four bytes
// at the offset lie within the section.
std::uint32_t Word32(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  std::uint32_t value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

std::optional<std::uint32_t> EntryCount(std::span<const std::uint8_t> section) {
  if (section.size() < kHeaderSize || std::memcmp(section.data(), "QXRS", 4) != 0 ||
      Word32(section, 4) != kVersion) {
    return std::nullopt;
  }
  const std::uint32_t count = Word32(section, 8);
  // Dividing avoids an overflow in count * 24. A section of 64 bytes has room for (64 - 16) / 24 =
  // 2 entries, so a count of 3 is refused.
  if (count > (section.size() - kHeaderSize) / kEntrySize) return std::nullopt;
  return count;
}

// What the caller asks for: "#123" is the number 123, as on Windows.
ResourceId RequestedId(LPCWSTR id) {
  // This test comes first because such an identifier is a number in a pointer's place and must not
  // be read as text.
  if (IS_INTRESOURCE(id)) return static_cast<std::uint32_t>(reinterpret_cast<ULONG_PTR>(id));
  std::u16string_view text(id);
  // At most five digits follow the '#', which 32 bits can hold. "#70000" exceeds 0xFFFF and "#12a"
  // is not all digits, so both stay names.
  if (text.size() > 1 && text.size() <= 6 && text[0] == u'#') {
    std::uint32_t number = 0;
    bool digits = true;
    for (char16_t c : text.substr(1)) {
      digits = digits && c >= u'0' && c <= u'9';
      number = number * 10 + (c - u'0');
    }
    if (digits && number <= 0xFFFF) return number;
  }
  return std::u16string(text);
}

// The identifier stored at an entry's pair of fields; empty when its name
// runs outside the section.
std::optional<ResourceId> StoredId(std::span<const std::uint8_t> section, std::uint64_t fields) {
  const std::uint32_t nameOffset = Word32(section, fields + 4);
  // Offset 0 is the section's own header, so it can never be the place of a name.
  if (nameOffset == 0) return Word32(section, fields);
  if (nameOffset % 2 != 0) return std::nullopt;
  std::u16string name;
  // The 64-bit position cannot wrap when the name offset is close to the 32-bit limit.
  for (std::uint64_t at = nameOffset; at + 2 <= section.size(); at += 2) {
    char16_t c;
    std::memcpy(&c, section.data() + at, sizeof c);
    if (c == 0) return name;
    name += c;
  }
  return std::nullopt;
}

bool Matches(const std::optional<ResourceId> &stored, const ResourceId &wanted) {
  // A number never equals a name, and a stored name that could not be read matches nothing.
  if (!stored || stored->index() != wanted.index()) return false;
  if (const auto *number = std::get_if<std::uint32_t>(&wanted))
    return std::get<std::uint32_t>(*stored) == *number;
  return EqualIgnoringCase(std::get<std::u16string>(*stored), std::get<std::u16string>(wanted));
}

}  // namespace

std::optional<ResourceEntry> ResourceEntryAt(std::span<const std::uint8_t> section,
                                             std::uint64_t entryOffset) {
  const std::optional<std::uint32_t> count = EntryCount(section);
  // Records start at 16, 40, 64 and so on. An offset of 30 is refused because 14 is not a multiple
  // of 24, and one below 16 before the subtraction could wrap.
  if (!count || entryOffset < kHeaderSize || (entryOffset - kHeaderSize) % kEntrySize != 0 ||
      (entryOffset - kHeaderSize) / kEntrySize >= *count) {
    return std::nullopt;
  }
  const std::uint32_t dataOffset = Word32(section, entryOffset + 16);
  const std::uint32_t dataSize = Word32(section, entryOffset + 20);
  if (dataOffset > section.size() || dataSize > section.size() - dataOffset) return std::nullopt;
  return ResourceEntry{static_cast<std::uint32_t>(entryOffset), dataOffset, dataSize};
}

ResourceMatch FindResourceEntry(std::span<const std::uint8_t> section, LPCWSTR type, LPCWSTR name) {
  const std::optional<std::uint32_t> count = EntryCount(section);
  // A null type or name gets the same answer as a missing table, and that includes the numeric
  // identifier 0.
  if (!count || !type || !name) return {ResourceLookup::kNoTable, {}};
  const ResourceId wantedType = RequestedId(type);
  const ResourceId wantedName = RequestedId(name);
  bool typeSeen = false;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::uint64_t entry = kHeaderSize + std::uint64_t{i} * kEntrySize;
    if (!Matches(StoredId(section, entry), wantedType)) continue;
    // From here on a failed search means a missing name, not a missing type.
    typeSeen = true;
    if (!Matches(StoredId(section, entry + 8), wantedName)) continue;
    // A matching entry whose data runs outside the section is passed over, so a later duplicate
    // can still be found.
    if (const std::optional<ResourceEntry> found = ResourceEntryAt(section, entry)) {
      return {ResourceLookup::kFound, *found};
    }
  }
  return {typeSeen ? ResourceLookup::kNoName : ResourceLookup::kNoType, {}};
}

DWORD ResourceLookupError(ResourceLookup lookup) {
  switch (lookup) {
    case ResourceLookup::kFound:
      return ERROR_SUCCESS;
    case ResourceLookup::kNoTable:
      return ERROR_RESOURCE_DATA_NOT_FOUND;
    case ResourceLookup::kNoType:
      return ERROR_RESOURCE_TYPE_NOT_FOUND;
    case ResourceLookup::kNoName:
      break;
  }
  return ERROR_RESOURCE_NAME_NOT_FOUND;
}

}  // namespace qx::platform
