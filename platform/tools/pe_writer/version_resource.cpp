// The version resource's tree of blocks: each block is its length, its
// value's length, its type (1 text, 0 binary), its key, its value and its
// children, each part starting on a 4-byte boundary.
#include <algorithm>
#include <functional>

#include "byte_writer.h"
#include "pe_image.h"

namespace qx::pe_writer {

namespace {

// A block's length is known only once its value and children are written, so a zero is put down
// first and patched at the end. The start is taken after aligning, so the padding before a block
// counts towards its parent and not towards the block itself. The value length is passed in
// because its unit depends on the type: bytes for binary, characters for text.
void Block(ByteWriter &out, const std::u16string &key, std::uint16_t type,
           const std::vector<std::uint8_t> &value, std::uint16_t valueLength,
           const std::function<void()> &children = {}) {
  out.Align(4);
  const size_t start = out.Size();
  out.U16(0);
  out.U16(valueLength);
  out.U16(type);
  out.Text(key);
  out.Align(4);
  out.Append(value);
  if (children) children();
  out.Patch16(start, static_cast<std::uint16_t>(out.Size() - start));
}

std::vector<std::uint8_t> TextValue(const std::u16string &text) {
  ByteWriter out;
  out.Text(text);
  return out.Bytes();
}

std::u16string VersionText(const std::uint16_t (&v)[4]) {
  std::string text;
  for (int i = 0; i < 4; ++i) {
    if (i) text += '.';
    text += std::to_string(v[i]);
  }
  return std::u16string(text.begin(), text.end());
}

// Takes the digits from the highest nibble down, keeping leading zeros: language 0x0409 and code
// page 0x04B0 together give the string table key "040904b0".
std::u16string Hex(std::uint32_t value, int digits) {
  static const char16_t kDigits[] = u"0123456789abcdef";
  std::u16string text;
  for (int i = digits - 1; i >= 0; --i) text += kDigits[(value >> (4 * i)) & 0xF];
  return text;
}

}  // namespace

std::vector<std::uint8_t> BuildVersionResource(const VersionDescription &version) {
  auto strings = version.strings;
  for (const auto &numbers :
       {std::pair{std::u16string(u"FileVersion"), VersionText(version.fileVersion)},
        std::pair{std::u16string(u"ProductVersion"), VersionText(version.productVersion)}}) {
    // A name the caller supplied keeps its value and place; the comparison is exact, including
    // case.
    if (std::none_of(strings.begin(), strings.end(), [&](const auto &s) { return s.first == numbers.first; }))
      strings.push_back(numbers);
  }
  ByteWriter fixed;
  const auto &f = version.fileVersion;
  const auto &p = version.productVersion;
  // Thirteen 32-bit values, 52 bytes. Each pair of version numbers shares one value with the first
  // in the high half: 10 and 2 become 0x000A0002.
  for (std::uint32_t v :
       {0xFEEF04BDu, 0x00010000u, std::uint32_t(f[0]) << 16 | f[1], std::uint32_t(f[2]) << 16 | f[3],
        std::uint32_t(p[0]) << 16 | p[1], std::uint32_t(p[2]) << 16 | p[3], 0x3Fu, 0u, 0x00040004u,
        version.fileType, 0u, 0u, 0u})
    fixed.U32(v);
  ByteWriter translation;
  // Language first, then code page: the same pair that forms the string table's key, by which
  // readers find that table.
  translation.U16(version.language);
  translation.U16(version.codePage);

  ByteWriter out;
  Block(out, u"VS_VERSION_INFO", 0, fixed.Bytes(), static_cast<std::uint16_t>(fixed.Size()), [&] {
    Block(out, u"StringFileInfo", 1, {}, 0, [&] {
      Block(out, Hex(version.language, 4) + Hex(version.codePage, 4), 1, {}, 0, [&] {
        // The length counts the terminating null, so "10.0" has 5.
        for (const auto &[name, value] : strings)
          Block(out, name, 1, TextValue(value), static_cast<std::uint16_t>(value.size() + 1));
      });
    });
    Block(out, u"VarFileInfo", 1, {}, 0, [&] {
      Block(out, u"Translation", 0, translation.Bytes(), static_cast<std::uint16_t>(translation.Size()));
    });
  });
  return out.Bytes();
}

}  // namespace qx::pe_writer
