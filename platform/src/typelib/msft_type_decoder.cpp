/*
 * Decodes the compact type and value encodings of an MSFT file. Type goes through Decode, which
 * either reads a base type from the number itself or follows an offset into TableType; pointers,
 * safe arrays and C arrays recurse from there through Node and Array. The nodes and array
 * descriptions they point to are stored in the model, so a returned TYPEDESC depends on the model
 * staying alive. Value works separately and builds a VARIANT.
 */
#include "typelib/msft_type_decoder.h"

namespace qx::platform::typelib {

namespace {
// Pointer to pointer to ... deeper than this is a loop in a corrupt file.
constexpr int kMaxDepth = 16;
constexpr USHORT kMaxArrayDims = 64;

// Types complete in themselves. VT_PTR, VT_SAFEARRAY, VT_CARRAY and VT_USERDEFINED are absent
// because they need a target, so they are accepted from the table but not inline.
bool IsBaseType(VARTYPE vt) {
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_BOOL:
    case VT_VARIANT:
    case VT_UNKNOWN:
    case VT_DECIMAL:
    case VT_I1:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
    case VT_VOID:
    case VT_HRESULT:
    case VT_LPSTR:
    case VT_LPWSTR:
    case VT_INT_PTR:
    case VT_UINT_PTR:
      return true;
    default:
      return false;
  }
}

// Stores an integer in the member of the value's union that its type uses.
void SetInteger(VARIANT &v, VARTYPE vt, std::int64_t value) {
  v.vt = vt;
  switch (vt) {
    case VT_I1:
      v.cVal = static_cast<CHAR>(value);
      break;
    case VT_UI1:
      v.bVal = static_cast<BYTE>(value);
      break;
    case VT_I2:
    // VARIANT_BOOL is a 16-bit integer sharing storage with iVal, so 0xFFFF becomes -1,
    // VARIANT_TRUE.
    case VT_BOOL:
      v.iVal = static_cast<SHORT>(value);
      break;
    case VT_UI2:
      v.uiVal = static_cast<USHORT>(value);
      break;
    case VT_I4:
    case VT_INT:
    case VT_ERROR:
    case VT_HRESULT:
      v.lVal = static_cast<LONG>(value);
      break;
    case VT_UI4:
    case VT_UINT:
      v.ulVal = static_cast<ULONG>(value);
      break;
    default:
      FailRead();
  }
}
}  // namespace

TYPEDESC MsftTypeDecoder::Type(std::int32_t encoded) { return Decode(encoded, 0); }

TYPEDESC MsftTypeDecoder::Decode(std::int32_t encoded, int depth) {
  Require(depth < kMaxDepth);
  // The sign bit separates the two forms: 0x80030003 is inline and its low word gives VT_I4, while
  // 16 is the offset of the third table entry.
  if (encoded >= 0) return TableType(encoded, depth);
  TYPEDESC desc{};
  desc.vt = static_cast<VARTYPE>(encoded & 0xFFFF);
  Require(IsBaseType(desc.vt));
  return desc;
}

TYPEDESC MsftTypeDecoder::TableType(std::int32_t offset, int depth) {
  const ByteView &table = file_.Segment(msft::kTypeDescTable);
  Require(offset % msft::kTypeDescSize == 0);
  const std::int32_t target = table.I32(std::int64_t{offset} + 4);
  TYPEDESC desc{};
  desc.vt = static_cast<VARTYPE>(table.I32(offset) & 0xFFFF);
  switch (desc.vt) {
    case VT_PTR:
    case VT_SAFEARRAY:
      desc.lptdesc = Node(target, depth + 1);
      break;
    case VT_CARRAY:
      desc.lpadesc = Array(target, depth + 1);
      break;
    case VT_USERDEFINED:
      CheckRef(static_cast<HREFTYPE>(target));
      desc.hreftype = static_cast<HREFTYPE>(target);
      break;
    default:
      Require(IsBaseType(desc.vt));
  }
  return desc;
}

TYPEDESC *MsftTypeDecoder::Node(std::int32_t encoded, int depth) {
  // A node is recorded only after its target is decoded, so an entry pointing at itself is never
  // found here; the depth limit ends that recursion. The map keeps addresses, so model_.typeDescs
  // must not move its elements as it grows.
  if (auto known = nodes_.find(encoded); known != nodes_.end()) return known->second;
  TYPEDESC *node = &model_.typeDescs.emplace_back(Decode(encoded, depth));
  nodes_.emplace(encoded, node);
  return node;
}

ARRAYDESC *MsftTypeDecoder::Array(std::int32_t offset, int depth) {
  const ByteView &table = file_.Segment(msft::kArrayDescTable);
  const std::int32_t element = table.I32(offset);
  const USHORT dims = table.U16(std::int64_t{offset} + 4);
  Require(dims >= 1 && dims <= kMaxArrayDims);
  // After the element type and dimension count come 8 bytes per dimension, element count then
  // lower bound. Bounds and element type are read before the description is added, so a failure
  // there leaves no half-filled one.
  const ByteView bounds = table.Sub(std::int64_t{offset} + 8, std::int64_t{dims} * 8);
  const TYPEDESC elementType = Decode(element, depth);
  ARRAYDESC *desc = model_.arrayDescs.emplace_back(dims).Get();
  desc->tdescElem = elementType;
  desc->cDims = dims;
  for (USHORT d = 0; d < dims; ++d) {
    desc->rgbounds[d].cElements = static_cast<ULONG>(bounds.I32(d * 8));
    desc->rgbounds[d].lLbound = bounds.I32(d * 8 + 4);
  }
  return desc;
}

void MsftTypeDecoder::CheckRef(HREFTYPE ref) const {
  if (model_.typeIndexOfRef.count(ref)) return;
  // Reference 13 is an import at offset 12, the second entry; 9 gives offset 8, which is no entry
  // boundary, and fails.
  const std::int64_t importOffset = ref & ~HREFTYPE{1};
  Require((ref & 1) && importOffset % msft::import::kSize == 0 &&
          file_.Segment(msft::kImportInfo).Contains(importOffset, msft::import::kSize));
}

VARIANT MsftTypeDecoder::Value(std::int32_t encoded) const {
  VARIANT v;
  VariantInit(&v);
  const auto bits = static_cast<std::uint32_t>(encoded);
  // Below the flag come 5 bits of type and 26 of value: 0x8C000005 is VT_I4 with value 5.
  if (bits & msft::kInline) {
    SetInteger(v, static_cast<VARTYPE>((bits >> msft::kInlineValueTypeShift) & 0x1F),
               bits & msft::kInlineValueMask);
    return v;
  }
  const ByteView &data = file_.Segment(msft::kCustomData);
  const VARTYPE vt = data.U16(encoded);
  const std::int64_t at = std::int64_t{encoded} + 2;
  switch (vt) {
    case VT_R4:
      v.vt = VT_R4;
      std::memcpy(&v.fltVal, data.Bytes(at, 4), 4);
      break;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
      v.vt = vt;
      // These types share 8 bytes of the VARIANT union, so copying the raw bits serves integers,
      // doubles, currency and dates alike.
      v.llVal = data.I64(at);
      break;
    case VT_BSTR: {
      // The length counts bytes, and Widen turns each into one character. Zero gives an allocated
      // empty string, -1 a null one.
      const std::int32_t length = data.I32(at);
      v.vt = VT_BSTR;
      if (length == -1) break;  // a null string
      Require(length >= 0);
      const std::u16string text =
          MsftFile::Widen(data.Bytes(at + 4, length), static_cast<std::size_t>(length));
      v.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
      Require(v.bstrVal != nullptr, E_OUTOFMEMORY);
      break;
    }
    default:
      SetInteger(v, vt, data.I32(at));
  }
  return v;
}

}  // namespace qx::platform::typelib
