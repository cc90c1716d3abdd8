// The checked frame of an MSFT file: its header, type info offsets and
// segments, and the tables that names, strings and GUIDs are read from.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "typelib/byte_view.h"
#include "typelib/msft_layout.h"

namespace qx::platform::typelib {

class MsftFile {
 public:
  // Throws ReadFailure when the bytes are not an MSFT library this reader
  // understands, or when the frame does not fit in them.
  explicit MsftFile(ByteView bytes);

  const ByteView &Bytes() const { return bytes_; }
  std::int32_t Header(int field) const { return bytes_.I32(field); }
  const ByteView &Segment(msft::Segment s) const { return segments_[s]; }
  const std::vector<std::int32_t> &TypeInfoOffsets() const { return typeInfoOffsets_; }
  // The record of a type info, checked to lie in the type info table.
  ByteView TypeInfoRecord(std::size_t index) const;
  unsigned PointerSize() const { return pointerSize_; }
  SYSKIND SysKind() const { return sysKind_; }

  std::u16string Name(std::int32_t offset) const;            // offset must be valid
  std::u16string OptionalString(std::int32_t offset) const;  // -1 gives an empty string
  GUID Guid(std::int32_t offset) const;                      // -1 gives GUID_NULL
  // Text of the library's code page; every byte stands for one character.
  static std::u16string Widen(const BYTE *text, std::size_t length);

 private:
  ByteView bytes_;
  std::vector<std::int32_t> typeInfoOffsets_;
  std::array<ByteView, msft::kSegmentCount> segments_;
  unsigned pointerSize_ = 4;
  SYSKIND sysKind_ = SYS_WIN32;
};

}  // namespace qx::platform::typelib
