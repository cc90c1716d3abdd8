/*
 * Finds one resource in the bytes of an executable and copies it out. FindPeResource has
 * ReadHeaders check the headers and list the sections, turns the resource table's address into a
 * file offset with FileOffset, and descends three directory levels with FindEntry. The data entry
 * at the bottom again holds an image address, so it goes through FileOffset once more. Offsets
 * inside the table count from its own start, which is why it gets a Bytes view separate from the
 * file's.
 */
#include "version/pe_resources.h"

#include <cstring>
#include <optional>

namespace qx::platform::version {

namespace {

// A view that does not own its bytes, so the buffer must outlive it. U16 and U32 answer nothing
// when out of range; At does no check, and its callers first get an offset from FileOffset.
class Bytes {
 public:
  Bytes(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
  std::size_t Size() const { return size_; }
  // Compares by subtraction, because at + length could overflow. For 10 bytes, at 8 and length 4
  // it tests 4 <= 2 and fails.
  bool Has(std::size_t at, std::size_t length) const { return at <= size_ && length <= size_ - at; }
  std::optional<std::uint32_t> U32(std::size_t at) const { return Read(at, 4); }
  std::optional<std::uint16_t> U16(std::size_t at) const {
    const auto v = Read(at, 2);
    return v ? std::optional<std::uint16_t>(static_cast<std::uint16_t>(*v)) : std::nullopt;
  }
  const std::uint8_t *At(std::size_t at) const { return data_ + at; }

 private:
  std::optional<std::uint32_t> Read(std::size_t at, int width) const {
    if (!Has(at, static_cast<std::size_t>(width))) return std::nullopt;
    std::uint32_t v = 0;
    // Little-endian: the highest byte goes in first, so the bytes 50 45 00 00 give 0x00004550.
    for (int i = width - 1; i >= 0; --i) v = v << 8 | data_[at + static_cast<std::size_t>(i)];
    return v;
  }
  const std::uint8_t *data_;
  std::size_t size_;
};

struct Section {
  std::uint32_t virtualAddress, virtualSize, rawOffset, rawSize;
};

struct Image {
  std::vector<Section> sections;
  std::uint32_t resourceRva = 0, resourceSize = 0;
};

// The same bit has two uses in a directory entry: in the target it marks a subdirectory, in the
// name field a name given as text instead of a number.
constexpr std::uint32_t kSubdirectory = 0x80000000u;

std::optional<Image> ReadHeaders(const Bytes &file) {
  // An empty optional is unequal to any number, so a file too short for the field fails here too.
  if (file.U16(0) != 0x5A4D) return std::nullopt;  // "MZ"
  const auto peOffset = file.U32(0x3C);
  if (!peOffset || file.U32(*peOffset) != 0x00004550u) return std::nullopt;  // "PE\0\0"
  const std::size_t header = *peOffset + 4u;
  const auto sectionCount = file.U16(header + 2);
  const auto optionalSize = file.U16(header + 16);
  const std::size_t optional = header + 20;
  const auto magic = file.U16(optional);
  if (!sectionCount || !optionalSize || !magic || (*magic != 0x10B && *magic != 0x20B)) return std::nullopt;
  // The data directories follow the fields whose width differs between the two.
  const std::size_t directories = optional + (*magic == 0x10B ? 96 : 112);
  // The count is the four bytes just before the directories.
  const auto directoryCount = file.U32(directories - 4);
  // The directories, at most 16 of 8 bytes, must fit in the optional header. For PE32 a full set
  // ends at 96 + 128 = 224.
  if (!directoryCount ||
      directories + 8u * std::min<std::uint32_t>(*directoryCount, 16) > optional + *optionalSize)
    return std::nullopt;
  Image image;
  // The resource table is directory 2, so its entry starts at 2 * 8 = 16. With fewer directories
  // the address stays 0, which FindPeResource answers with kNoResources.
  if (*directoryCount > 2) {
    const auto rva = file.U32(directories + 16), size = file.U32(directories + 20);
    if (!rva || !size) return std::nullopt;
    image.resourceRva = *rva;
    image.resourceSize = *size;
  }
  const std::size_t sections = optional + *optionalSize;
  // One check covers the whole section table, so the reads in the loop below can be dereferenced
  // without tests.
  if (!file.Has(sections, 40u * *sectionCount)) return std::nullopt;
  for (std::size_t i = 0; i < *sectionCount; ++i) {
    const std::size_t at = sections + 40 * i;
    // The file stores each size before its address or offset, while Section takes the address or
    // offset first, hence the crossed order.
    image.sections.push_back({*file.U32(at + 12), *file.U32(at + 8), *file.U32(at + 20), *file.U32(at + 16)});
  }
  return image;
}

// The file offset of an image address with length bytes after it, all
// inside one section's bytes in the file; *available, when asked for, is how
// many bytes of the section follow the address.
std::optional<std::size_t> FileOffset(const Bytes &file, const Image &image, std::uint32_t rva,
                                      std::uint32_t length, std::size_t *available = nullptr) {
  for (const Section &s : image.sections) {
    // Just bytes that are both mapped and present in the file count: a section larger in memory
    // than in the file has no file bytes for its tail. A virtual size of 0 falls back to the raw
    // size.
    const std::uint64_t extent = std::min(s.virtualSize ? s.virtualSize : s.rawSize, s.rawSize);
    // The sum is 64 bits wide so that a huge length cannot wrap. With a section at 0x1000 and
    // extent 0x200, address 0x1100 and length 0x200 reach 0x300 and are refused.
    if (rva < s.virtualAddress || std::uint64_t(rva) - s.virtualAddress + length > extent) continue;
    const std::size_t at = std::size_t(s.rawOffset) + (rva - s.virtualAddress);
    if (!file.Has(at, length)) continue;
    // The file may end before the section does, so the smaller remainder counts.
    if (available) *available = std::min<std::size_t>(extent - (rva - s.virtualAddress), file.Size() - at);
    return at;
  }
  return std::nullopt;
}

// Looks an id up in a resource directory (an offset within the resource
// table); answers the entry's target, or the first entry's when id is 0.
enum class Step { kFound, kMissing, kDamaged };
Step FindEntry(const Bytes &table, std::uint32_t directory, std::optional<WORD> id, std::uint32_t *target) {
  const auto named = table.U16(directory + 12), numbered = table.U16(directory + 14);
  if (!named || !numbered) return Step::kDamaged;
  const std::size_t count = std::size_t(*named) + *numbered;
  // Checks all entries at once, 8 bytes each after the 16-byte directory header; the reads in the
  // loop depend on it.
  if (!table.Has(directory + 16, 8 * count)) return Step::kDamaged;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = directory + 16 + 8 * i;
    const std::uint32_t name = *table.U32(entry);
    // With an id, entries named by text are passed over. An empty optional accepts the first entry
    // of either kind; that is how the language level is taken.
    if (id && (name & kSubdirectory || name != *id)) continue;
    *target = *table.U32(entry + 4);
    return Step::kFound;
  }
  return Step::kMissing;
}

}  // namespace

PeLookup FindPeResource(const std::uint8_t *data, std::size_t size, WORD type, WORD name,
                        std::vector<std::uint8_t> *out) {
  const Bytes file(data, size);
  const auto image = ReadHeaders(file);
  if (!image) return PeLookup::kNotAnImage;
  if (!image->resourceRva || !image->resourceSize) return PeLookup::kNoResources;
  // The table reaches to the end of its section, whatever size the header
  // gives it, as the system reads it.
  std::size_t tableSize = 0;
  // Length 0 asks just that the start lie in a section; the room left there becomes the table's
  // size.
  const auto tableOffset = FileOffset(file, *image, image->resourceRva, 0, &tableSize);
  if (!tableOffset) return PeLookup::kNoResources;
  const Bytes table(file.At(*tableOffset), tableSize);

  // Type, name, then language: each level leads to a subdirectory but the
  // last, which leads to the data entry.
  const std::optional<WORD> ids[] = {type, name, std::nullopt};
  // An image that has the name but no language under it counts as lacking the name.
  const PeLookup missing[] = {PeLookup::kTypeNotFound, PeLookup::kNameNotFound, PeLookup::kNameNotFound};
  std::uint32_t at = 0;
  for (int level = 0; level < 3; ++level) {
    std::uint32_t target = 0;
    const Step step = FindEntry(table, at, ids[level], &target);
    if (step == Step::kMissing) return missing[level];
    const bool subdirectory = target & kSubdirectory;
    // The upper two levels must lead to a subdirectory and the last must not; any other shape
    // counts as damage. This also bounds the descent, so directories that point back to themselves
    // cannot make it loop.
    if (step == Step::kDamaged || subdirectory != (level < 2)) return PeLookup::kNoResources;
    at = target & ~kSubdirectory;
  }
  const auto rva = table.U32(at), length = table.U32(at + 4);
  if (!rva || !length) return PeLookup::kNoResources;
  const auto dataOffset = FileOffset(file, *image, *rva, *length);
  if (!dataOffset) return PeLookup::kNoResources;
  // The output is written just here, so every other answer leaves it as it was.
  out->assign(file.At(*dataOffset), file.At(*dataOffset) + *length);
  return PeLookup::kFound;
}

DWORD ErrorOf(PeLookup lookup) {
  switch (lookup) {
    case PeLookup::kNotAnImage:
    case PeLookup::kNoResources:
      return ERROR_RESOURCE_DATA_NOT_FOUND;
    case PeLookup::kTypeNotFound:
      return ERROR_RESOURCE_TYPE_NOT_FOUND;
    case PeLookup::kNameNotFound:
      return ERROR_RESOURCE_NAME_NOT_FOUND;
    default:
      return ERROR_SUCCESS;
  }
}

}  // namespace qx::platform::version
