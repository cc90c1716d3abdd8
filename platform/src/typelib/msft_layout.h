// The MSFT type library format: where things are in the file. All numbers
// are little-endian 32-bit unless said otherwise; offsets inside a segment
// are relative to the segment's start, -1 meaning "none".
#pragma once
#include <cstdint>

namespace qx::platform::typelib::msft {

constexpr std::int32_t kSignature = 0x5446534D;  // "MSFT"
constexpr std::int32_t kFormatVersion = 0x00010002;

// Library header fields, by their offset in the file.
namespace header {
constexpr int kLibGuid = 0x08;  // GUID table offset of the library's identifier
constexpr int kLcid = 0x0C;
constexpr int kVarFlags = 0x14;  // bits 0-3 SYSKIND, kHelpDllFlag
constexpr int kVersion = 0x18;   // major in the low word, minor in the high word
constexpr int kFlags = 0x1C;     // LIBFLAGS
constexpr int kTypeInfoCount = 0x20;
constexpr int kDocString = 0x24;  // string table
constexpr int kHelpContext = 0x2C;
constexpr int kName = 0x38;         // name table
constexpr int kHelpFile = 0x3C;     // string table
constexpr int kDispatchRef = 0x4C;  // HREFTYPE of IDispatch, -1 if none
constexpr int kSize = 0x54;
constexpr std::int32_t kHelpDllFlag = 0x100;  // an extra field follows the header
}  // namespace header

// The segment directory follows the type info offsets: one entry per segment.
enum Segment {
  kTypeInfoTable,
  kImportInfo,
  kImportFiles,
  kRefTable,
  kGuidHash,
  kGuidTable,
  kNameHash,
  kNameTable,
  kStringTable,
  kTypeDescTable,
  kArrayDescTable,
  kCustomData,
  kCustomDataGuids,
  kReserved0E,
  kReserved0F,
  kSegmentCount
};
constexpr int kSegmentEntrySize = 16;  // offset, length, two reserved fields

// A type info record of the type info table.
namespace typeinfo {
constexpr int kKind = 0x00;     // bits 0-3 TYPEKIND, bits 11-15 alignment
constexpr int kMembers = 0x04;  // file offset of the member block
constexpr int kCounts = 0x18;   // functions in the low word, variables in the high word
constexpr int kGuid = 0x2C;     // GUID table, -1 if none
constexpr int kFlags = 0x30;    // TYPEFLAGS
constexpr int kName = 0x34;
constexpr int kVersion = 0x38;
constexpr int kDocString = 0x3C;
constexpr int kHelpContext = 0x44;
constexpr int kImplTypeCount = 0x4C;  // 16 bits
constexpr int kVtableSize = 0x4E;     // 16 bits, in the library's pointer units
constexpr int kInstanceSize = 0x50;
// interface: HREFTYPE of the base; coclass: ref table offset; alias: encoded type
constexpr int kDataType1 = 0x54;
constexpr int kSize = 0x64;
constexpr int kAlignmentShift = 11;
}  // namespace typeinfo

// The member block of a type: its byte length, the records, then one array
// each of member ids, name offsets and record offsets (functions first).
namespace function {
constexpr int kInfo = 0x00;           // record length in the low word, for variables too
constexpr int kDataType = 0x04;       // encoded return type
constexpr int kFlags = 0x08;          // FUNCFLAGS
constexpr int kVtableOffset = 0x0C;   // 16 bits, in the library's pointer units
constexpr int kKinds = 0x10;          // bits 0-2 FUNCKIND, 3-6 INVOKEKIND, 8-11 CALLCONV, kHasDefaults
constexpr int kParamCount = 0x14;     // 16 bits
constexpr int kOptParamCount = 0x16;  // 16 bits
constexpr int kOptional = 0x18;       // optional fields: help context, doc string, ...
constexpr std::int32_t kHasDefaults = 0x1000;  // one default value per parameter before the parameters
constexpr int kParamSize = 12;                 // encoded type, name, PARAMFLAGS
}  // namespace function

namespace variable {
constexpr int kDataType = 0x04;
constexpr int kFlags = 0x08;     // VARFLAGS
constexpr int kKind = 0x0C;      // 16 bits VARKIND
constexpr int kValue = 0x10;     // instance offset, or encoded value of a constant
constexpr int kOptional = 0x14;  // help context, doc string, ...
}  // namespace variable

// The optional fields shared by both kinds of member record.
constexpr int kOptHelpContext = 0;
constexpr int kOptDocString = 1;

namespace reftable {  // implemented interfaces of a coclass, a linked list
constexpr int kRef = 0x00;
constexpr int kFlags = 0x04;  // IMPLTYPEFLAGS
constexpr int kNext = 0x0C;
constexpr int kSize = 0x10;
}  // namespace reftable

namespace import {  // a type of another library
constexpr int kFlags = 0x00;
constexpr int kGuid = 0x08;  // GUID table offset, when kGuidFlag is set
constexpr int kSize = 0x0C;
constexpr std::int32_t kGuidFlag = 0x10000;
}  // namespace import

namespace name {  // name table entry: HREFTYPE, hash link, length in the low byte, text
constexpr int kLength = 0x08;
constexpr int kText = 0x0C;
}  // namespace name

constexpr int kTypeDescSize = 8;  // vt in the low word, then the pointee or reference
// Encoded types and values: the high bit set means the value is inline.
constexpr std::uint32_t kInline = 0x80000000u;
constexpr int kInlineValueTypeShift = 26;
constexpr std::uint32_t kInlineValueMask = 0x03FFFFFF;

}  // namespace qx::platform::typelib::msft
