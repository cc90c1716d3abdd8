/*
 * Builds a minimal executable in memory whose single section holds resources. BuildResourceSection
 * lays out directories, data entries and data in one pass, writing zeros where an offset is still
 * unknown and patching them once the target's place is reached. BuildImage then writes headers
 * whose sizes and addresses describe that section, and appends it. The section's address is fixed
 * in advance by kSectionRva, which lets the data entries hold final image addresses before the
 * headers exist.
 */
#include "pe_image.h"

#include <algorithm>
#include <map>

#include "byte_writer.h"

namespace qx::pe_writer {

namespace {

// Also serves as the size of the headers and as the section's offset in the file. In the wide form
// the headers end at 0x80 + 4 + 20 + 240 + 40 = 0x1B0, which fits.
constexpr std::uint32_t kFileAlignment = 0x200;
constexpr std::uint32_t kSectionAlignment = 0x1000;
constexpr std::uint32_t kSectionRva = 0x1000;
constexpr std::uint32_t kHeaderOffset = 0x80;

// Rounds up to a multiple: 0x210 with alignment 0x200 gives 0x400, while 0 stays 0.
std::uint32_t AlignUp(std::uint32_t value, std::uint32_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

// The resource section: three levels of directories (type, name, language),
// then the data entries, then the data; directory offsets are relative to
// the section, data entries hold addresses in the image.
std::vector<std::uint8_t> BuildResourceSection(std::vector<Resource> resources) {
  // Directory entries must be in ascending order. The map below orders types and names by itself;
  // this sort is what orders the languages within a name.
  std::sort(resources.begin(), resources.end(), [](const Resource &a, const Resource &b) {
    return std::tie(a.type, a.name, a.language) < std::tie(b.type, b.name, b.language);
  });
  // The tree points into resources, so that vector must not change from here on.
  std::map<std::uint16_t, std::map<std::uint16_t, std::vector<const Resource *>>> tree;
  for (const Resource &r : resources) tree[r.type][r.name].push_back(&r);

  ByteWriter out;
  // Writes a 16-byte header and zeroed entries of 8 bytes, and answers where the entries begin.
  // Two entries at offset 0 start at 16, and the next directory follows at 32.
  auto directory = [&out](size_t entries) {
    const size_t at = out.Size();
    out.U32(0);  // characteristics
    out.U32(0);  // time stamp
    out.U16(0);  // version
    out.U16(0);
    out.U16(0);  // named entries
    out.U16(static_cast<std::uint16_t>(entries));
    for (size_t i = 0; i < entries; ++i) {
      out.U32(0);
      out.U32(0);
    }
    return at + 16;  // where the entries begin
  };
  // Data entries come after all directories, so the places that must refer to them are kept until
  // then.
  std::vector<std::pair<size_t, const Resource *>> dataEntryLinks;  // language entry, resource
  const size_t typeEntries = directory(tree.size());
  size_t typeIndex = 0;
  for (const auto &[type, names] : tree) {
    const size_t typeEntry = typeEntries + 8 * typeIndex++;
    out.Patch32(typeEntry, type);
    // Size() is read before the next directory is written, so it is exactly where that directory
    // will start. The high bit marks the target as a subdirectory.
    out.Patch32(typeEntry + 4, 0x80000000u | static_cast<std::uint32_t>(out.Size()));
    const size_t nameEntries = directory(names.size());
    size_t nameIndex = 0;
    for (const auto &[name, languages] : names) {
      const size_t nameEntry = nameEntries + 8 * nameIndex++;
      out.Patch32(nameEntry, name);
      out.Patch32(nameEntry + 4, 0x80000000u | static_cast<std::uint32_t>(out.Size()));
      const size_t languageEntries = directory(languages.size());
      for (size_t i = 0; i < languages.size(); ++i) {
        out.Patch32(languageEntries + 8 * i, languages[i]->language);
        dataEntryLinks.emplace_back(languageEntries + 8 * i + 4, languages[i]);
      }
    }
  }
  std::vector<size_t> dataEntries;
  for (const auto &[link, resource] : dataEntryLinks) {
    // Without the high bit the target is a data entry, which ends the descent.
    out.Patch32(link, static_cast<std::uint32_t>(out.Size()));
    dataEntries.push_back(out.Size());
    out.U32(0);  // address of the data
    out.U32(static_cast<std::uint32_t>(resource->data.size()));
    out.U32(0);  // code page
    out.U32(0);
  }
  for (size_t i = 0; i < dataEntryLinks.size(); ++i) {
    out.Align(8);
    // Patched after the alignment, so that the address is that of the data and not of the padding.
    // Data at section offset 0x60 gets the image address 0x1060.
    out.Patch32(dataEntries[i], kSectionRva + static_cast<std::uint32_t>(out.Size()));
    out.Append(dataEntryLinks[i].second->data);
  }
  return out.Bytes();
}

}  // namespace

std::vector<std::uint8_t> BuildImage(const ImageDescription &image) {
  // Without resources the section is 16 zero bytes and the resource directory below stays zero, so
  // the image is valid but has no resource table.
  const std::vector<std::uint8_t> section =
      image.resources.empty() ? std::vector<std::uint8_t>(16, 0) : BuildResourceSection(image.resources);
  const auto sectionSize = static_cast<std::uint32_t>(section.size());
  const std::uint32_t rawSize = AlignUp(sectionSize, kFileAlignment);
  const bool wide = image.pe32plus;

  ByteWriter out;
  out.U16(0x5A4D);  // "MZ"
  out.PadTo(0x3C);
  out.U32(kHeaderOffset);
  out.PadTo(kHeaderOffset);
  out.U32(0x00004550);  // "PE\0\0"
  // File header.
  out.U16(wide ? 0x8664 : 0x014C);
  out.U16(1);  // one section
  out.U32(0);
  out.U32(0);
  out.U32(0);
  // The fields before the directories take 112 or 96 bytes, and 16 directories of 8 bytes add 128,
  // giving 240 or 224.
  out.U16(wide ? 240 : 224);        // optional header size
  out.U16(wide ? 0x0022 : 0x0102);  // executable; large addresses or 32-bit machine
  // Optional header.
  out.U16(wide ? 0x020B : 0x010B);
  out.U8(1);
  out.U8(0);
  out.U32(0);        // code
  out.U32(rawSize);  // initialised data
  out.U32(0);
  out.U32(0);  // no entry point: the image is only ever read
  out.U32(kSectionRva);
  // PE32 has an extra 4-byte field here and a 4-byte image base, while PE32+ has one 8-byte base,
  // so both forms line up again afterwards.
  if (!wide) out.U32(kSectionRva);
  if (wide)
    out.U64(0x140000000ull);
  else
    out.U32(0x00400000);
  out.U32(kSectionAlignment);
  out.U32(kFileAlignment);
  out.U16(wide ? 5 : 5);  // operating system version
  out.U16(wide ? 2 : 1);
  out.U16(0);
  out.U16(0);
  out.U16(wide ? 5 : 5);  // subsystem version
  out.U16(wide ? 2 : 1);
  out.U32(0);
  out.U32(kSectionRva + AlignUp(sectionSize, kSectionAlignment));  // image size
  out.U32(kFileAlignment);                                         // headers size
  out.U32(0);                                                      // checksum
  out.U16(2);                                                      // graphical subsystem
  out.U16(0);
  // Stack and heap sizes, reserve before commit. Four fields of 8 instead of 4 bytes make up the
  // 16 bytes by which the two forms differ.
  for (std::uint64_t v : {0x100000ull, 0x1000ull, 0x100000ull, 0x1000ull}) {
    if (wide)
      out.U64(v);
    else
      out.U32(static_cast<std::uint32_t>(v));
  }
  out.U32(0);
  out.U32(16);  // data directories
  for (int i = 0; i < 16; ++i) {
    // Index 2 is the resource table, the directory that FindPeResource reads.
    const bool resources = i == 2 && !image.resources.empty();
    out.U32(resources ? kSectionRva : 0);
    out.U32(resources ? sectionSize : 0);
  }
  // Section header.
  const char name[8] = {'.', 'r', 's', 'r', 'c', 0, 0, 0};
  for (char c : name) out.U8(static_cast<std::uint8_t>(c));
  // The exact size goes in as the virtual size, while the size in the file is rounded up to
  // kFileAlignment.
  out.U32(sectionSize);
  out.U32(kSectionRva);
  out.U32(rawSize);
  out.U32(kFileAlignment);
  out.U32(0);
  out.U32(0);
  out.U16(0);
  out.U16(0);
  out.U32(0x40000040);  // initialised data, readable
  out.PadTo(kFileAlignment);
  out.Append(section);
  // Fills the file up to the rounded size that the section header promises.
  out.PadTo(kFileAlignment + rawSize);
  return out.Bytes();
}

}  // namespace qx::pe_writer
