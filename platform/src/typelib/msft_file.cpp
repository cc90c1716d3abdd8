/*
 * Checks the header of an MSFT type library and locates its tables, so that the accessors can read
 * records, names, strings and GUIDs by offset. The constructor walks the header, type info offsets
 * and segment directory in file order, since each part starts where the previous one ends.
 */
#include "typelib/msft_file.h"

namespace qx::platform::typelib {

namespace {
constexpr std::int32_t kSegmentAbsent = -1;
}  // namespace

MsftFile::MsftFile(ByteView bytes) : bytes_(bytes) {
  Require(bytes_.Contains(0, msft::header::kSize), TYPE_E_UNSUPFORMAT);
  Require(bytes_.I32(0) == msft::kSignature, TYPE_E_UNSUPFORMAT);
  Require(bytes_.I32(4) == msft::kFormatVersion, TYPE_E_UNSUPFORMAT);

  const std::int32_t varFlags = Header(msft::header::kVarFlags);
  // The low four bits select the system, so flags of 0x41 give 1, SYS_WIN32.
  switch (varFlags & 0xF) {
    case SYS_WIN32:
      sysKind_ = SYS_WIN32;
      pointerSize_ = 4;
      break;
    case SYS_WIN64:
      sysKind_ = SYS_WIN64;
      pointerSize_ = 8;
      break;
    default:
      FailRead(TYPE_E_UNSUPFORMAT);  // 16-bit and Macintosh libraries
  }

  std::int64_t offset = msft::header::kSize;
  // This optional field pushes everything after it four bytes on.
  if (varFlags & msft::header::kHelpDllFlag) offset += 4;
  const std::int32_t count = Header(msft::header::kTypeInfoCount);
  // Widened before multiplying, as a count of 0x40000000 would overflow 32 bits; checked before
  // the reserve, so a corrupt count cannot size the allocation.
  Require(count >= 0 && bytes_.Contains(offset, std::int64_t{count} * 4));
  typeInfoOffsets_.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i, offset += 4) typeInfoOffsets_.push_back(bytes_.I32(offset));

  for (int s = 0; s < msft::kSegmentCount; ++s, offset += msft::kSegmentEntrySize) {
    const std::int32_t start = bytes_.I32(offset);
    const std::int32_t length = bytes_.I32(offset + 4);
    if (start == kSegmentAbsent) continue;  // an absent segment reads as empty
    segments_[static_cast<std::size_t>(s)] = bytes_.Sub(start, length);
  }
}

ByteView MsftFile::TypeInfoRecord(std::size_t index) const {
  return Segment(msft::kTypeInfoTable).Sub(typeInfoOffsets_[index], msft::typeinfo::kSize);
}

std::u16string MsftFile::Widen(const BYTE *text, std::size_t length) {
  // Each byte becomes one UTF-16 unit with no code page applied: 0xE9 becomes U+00E9.
  return std::u16string(text, text + length);
}

std::u16string MsftFile::Name(std::int32_t offset) const {
  Require(offset >= 0);
  const ByteView &table = Segment(msft::kNameTable);
  // Only the low byte is the length: 0x1205 means 5 characters.
  const std::int32_t length = table.I32(std::int64_t{offset} + msft::name::kLength) & 0xFF;
  return Widen(table.Bytes(std::int64_t{offset} + msft::name::kText, length),
               static_cast<std::size_t>(length));
}

std::u16string MsftFile::OptionalString(std::int32_t offset) const {
  if (offset == -1) return {};
  const ByteView &table = Segment(msft::kStringTable);
  const std::int32_t length = table.U16(offset);
  return Widen(table.Bytes(std::int64_t{offset} + 2, length), static_cast<std::size_t>(length));
}

GUID MsftFile::Guid(std::int32_t offset) const {
  if (offset == -1) return GUID_NULL;
  return Segment(msft::kGuidTable).Guid(offset);
}

}  // namespace qx::platform::typelib
