// Little-endian output into a growing byte vector, with patching of values
// written earlier.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qx::pe_writer {

// Values go out low byte first. A field whose value is not known yet is written as 0 at an offset
// taken from Size(), then filled in with Patch16 or Patch32; the patched bytes must already exist,
// as no bound is checked.
class ByteWriter {
 public:
  size_t Size() const { return bytes_.size(); }
  std::vector<std::uint8_t> &Bytes() { return bytes_; }
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  void U16(std::uint16_t v) { Unsigned(v, 2); }
  void U32(std::uint32_t v) { Unsigned(v, 4); }
  void U64(std::uint64_t v) { Unsigned(v, 8); }
  // Adds a terminating zero unit, so empty text still takes two bytes.
  void Text(const std::u16string &text) {
    for (char16_t c : text) U16(static_cast<std::uint16_t>(c));
    U16(0);
  }
  void Append(const std::vector<std::uint8_t> &data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
  }
  // Pads with zeros to a multiple of alignment, which must not be 0: size 13 aligned to 8 becomes
  // 16.
  void Align(size_t alignment) {
    while (bytes_.size() % alignment) bytes_.push_back(0);
  }
  // Only grows: a vector already past size is left alone.
  void PadTo(size_t size) {
    if (bytes_.size() < size) bytes_.resize(size, 0);
  }
  void Patch16(size_t at, std::uint16_t v) { PatchUnsigned(at, v, 2); }
  void Patch32(size_t at, std::uint32_t v) { PatchUnsigned(at, v, 4); }

 private:
  void Unsigned(std::uint64_t v, int width) {
    for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void PatchUnsigned(size_t at, std::uint64_t v, int width) {
    for (int i = 0; i < width; ++i)
      bytes_[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  std::vector<std::uint8_t> bytes_;
};

}  // namespace qx::pe_writer
