/*
 * Builds a LibraryModel from the bytes of an MSFT file. ReadMsftLibrary frames the bytes as an
 * MsftFile and lets MsftReader fill a new model in passes: library attributes, imports, the index
 * of type references, the types with their members and bases, and finally the links between types.
 * The index has to be complete before the types are read, since a type may refer to one that comes
 * later. Failed checks travel as ReadFailure and become an HRESULT at the entry point, which hands
 * over the model only on success.
 */
#include "typelib/msft_reader.h"

#include <new>

#include "typelib/msft_member_reader.h"
#include "typelib/msft_type_decoder.h"
#include "typelib/type_links.h"

namespace qx::platform::typelib {

namespace {
// IUnknown's three and IDispatch's four: the vtable every dispatch interface has.
constexpr WORD kDispatchSlots = 7;

class MsftReader {
 public:
  MsftReader(const MsftFile &file, LibraryModel &model)
      : file_(file), model_(model), decoder_(file, model), members_(file, decoder_, model) {}

  void Read() {
    ReadLibraryAttributes();
    ReadImports();
    IndexTypes();
    // Checked only now because CheckRef looks local types up in the index that IndexTypes fills.
    // The result is stored before the types are read, as ReadImplTypes falls back on it.
    const std::int32_t dispatch = file_.Header(msft::header::kDispatchRef);
    if (dispatch != -1) decoder_.CheckRef(static_cast<HREFTYPE>(dispatch));
    model_.dispatchRef = static_cast<HREFTYPE>(dispatch);
    for (std::size_t i = 0; i < file_.TypeInfoOffsets().size(); ++i) ReadType(static_cast<UINT>(i));
    LinkTypes(model_);
  }

 private:
  void ReadLibraryAttributes() {
    namespace h = msft::header;
    TLIBATTR &attr = model_.attr;
    attr.guid = file_.Guid(file_.Header(h::kLibGuid));
    attr.lcid = static_cast<LCID>(file_.Header(h::kLcid));
    attr.syskind = file_.SysKind();
    // 0x00010002 is version 2.1: the major number is in the low word.
    const std::int32_t version = file_.Header(h::kVersion);
    attr.wMajorVerNum = static_cast<WORD>(version & 0xFFFF);
    attr.wMinorVerNum = static_cast<WORD>((version >> 16) & 0xFFFF);
    // A library read from a file says so, as the system's loader does.
    attr.wLibFlags = static_cast<WORD>(file_.Header(h::kFlags) | LIBFLAG_FHASDISKIMAGE);
    model_.name = file_.Name(file_.Header(h::kName));
    model_.docString = file_.OptionalString(file_.Header(h::kDocString));
    model_.helpFile = file_.OptionalString(file_.Header(h::kHelpFile));
    model_.helpContext = static_cast<DWORD>(file_.Header(h::kHelpContext));
  }

  void ReadImports() {
    const ByteView &imports = file_.Segment(msft::kImportInfo);
    for (std::int64_t at = 0; at + msft::import::kSize <= static_cast<std::int64_t>(imports.Size());
         at += msft::import::kSize) {
      if (!(imports.I32(at + msft::import::kFlags) & msft::import::kGuidFlag)) continue;
      // The key is the form in which types refer to an import: its segment offset with the low bit
      // set. Entries are 12 bytes long, so the second one, at 12, gets key 13. Entries without the
      // GUID flag are left out of the map.
      model_.imports.emplace(static_cast<HREFTYPE>(at | 1),
                             file_.Guid(imports.I32(at + msft::import::kGuid)));
    }
  }

  // Maps each type's table offset, which serves as its reference, to its index. The offset must be
  // even, because an odd reference means an import, and a repeated offset fails the read. The
  // record is fetched here just for its bounds check.
  void IndexTypes() {
    const auto &offsets = file_.TypeInfoOffsets();
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      (void)file_.TypeInfoRecord(i);
      const auto ref = static_cast<HREFTYPE>(offsets[i]);
      Require((ref & 1) == 0 && model_.typeIndexOfRef.emplace(ref, static_cast<UINT>(i)).second);
    }
  }

  void ReadType(UINT index) {
    namespace t = msft::typeinfo;
    const ByteView record = file_.TypeInfoRecord(index);
    TypeModel &type = model_.types.emplace_back();
    type.index = index;
    type.ref = static_cast<HREFTYPE>(file_.TypeInfoOffsets()[index]);
    type.name = file_.Name(record.I32(t::kName));
    type.docString = file_.OptionalString(record.I32(t::kDocString));
    type.helpContext = static_cast<DWORD>(record.I32(t::kHelpContext));

    const std::int32_t kind = record.I32(t::kKind);
    TYPEATTR &attr = type.attr;
    // Four bits can hold up to 15, more than TYPEKIND defines, hence the check. A kind field of
    // 0x2003 is an interface (3) with alignment 4.
    attr.typekind = static_cast<TYPEKIND>(kind & 0xF);
    Require(attr.typekind < TKIND_MAX);
    attr.guid = file_.Guid(record.I32(t::kGuid));
    attr.lcid = model_.attr.lcid;
    attr.memidConstructor = MEMBERID_NIL;
    attr.memidDestructor = MEMBERID_NIL;
    attr.cbAlignment = static_cast<WORD>((kind >> t::kAlignmentShift) & 0x1F);
    attr.wTypeFlags = static_cast<WORD>(record.I32(t::kFlags));
    const std::int32_t version = record.I32(t::kVersion);
    attr.wMajorVerNum = static_cast<WORD>(version & 0xFFFF);
    attr.wMinorVerNum = static_cast<WORD>((version >> 16) & 0xFFFF);
    type.dual = attr.typekind == TKIND_DISPATCH && (attr.wTypeFlags & TYPEFLAG_FDUAL);
    const bool referenceKind =
        attr.typekind == TKIND_INTERFACE || attr.typekind == TKIND_DISPATCH || attr.typekind == TKIND_COCLASS;
    // Instances of interfaces are pointers of this process.
    attr.cbSizeInstance = referenceKind ? sizeof(void *) : static_cast<ULONG>(record.I32(t::kInstanceSize));
    // The same field holds a base reference or a ref table offset for other kinds, which
    // ReadImplTypes interprets.
    if (attr.typekind == TKIND_ALIAS) attr.tdescAlias = decoder_.Type(record.I32(t::kDataType1));

    members_.Read(record, type);
    Require(type.funcs.size() <= 0xFFFF && type.vars.size() <= 0xFFFF);
    attr.cFuncs = static_cast<WORD>(type.funcs.size());
    attr.cVars = static_cast<WORD>(type.vars.size());
    // Relies on typekind and dual being set above, since they decide which list receives the
    // bases.
    ReadImplTypes(record, type);
    attr.cImplTypes = static_cast<WORD>(type.implTypes.size());

    // Converts from the file's pointer size to this process's: 28 bytes in a 4-byte library are 7
    // slots, or 56 bytes with 8-byte pointers. A size that is not a whole number of slots fails
    // the read.
    const std::uint16_t storedVtable = record.U16(t::kVtableSize);
    Require(storedVtable % file_.PointerSize() == 0);
    const WORD vtable = static_cast<WORD>(storedVtable / file_.PointerSize() * sizeof(void *));
    if (attr.typekind == TKIND_INTERFACE) attr.cbSizeVft = vtable;
    if (attr.typekind == TKIND_DISPATCH) attr.cbSizeVft = kDispatchSlots * sizeof(void *);
    if (type.dual) {
      // Copied after the counts are filled in and before the flag below is cleared, so the
      // interface half keeps both; its kind, vtable size and base count are then its own.
      type.interfaceAttr = attr;
      type.interfaceAttr.typekind = TKIND_INTERFACE;
      type.interfaceAttr.cbSizeVft = vtable;
      type.interfaceAttr.cImplTypes = static_cast<WORD>(type.interfaceImplTypes.size());
      // Automation reaches the dispatch half through IDispatch alone: it
      // answers without the flag, which stays on the interface half.
      attr.wTypeFlags &= ~TYPEFLAG_FOLEAUTOMATION;
    }
  }

  void ReadImplTypes(const ByteView &record, TypeModel &type) {
    namespace t = msft::typeinfo;
    const std::int16_t count = record.I16(t::kImplTypeCount);
    const std::int32_t first = record.I32(t::kDataType1);
    Require(count >= 0);
    switch (type.attr.typekind) {
      case TKIND_COCLASS:
        ReadCoclassImplTypes(first, count, type);
        break;
      case TKIND_INTERFACE:
        // An interface has a single base, so the count merely tells whether the field holds a
        // reference.
        if (count > 0) type.implTypes.push_back({CheckedRef(first), 0});
        break;
      // A dispatch interface that is not dual takes its own base if it names one, otherwise the
      // library's IDispatch reference. If both are -1 the list stays empty.
      case TKIND_DISPATCH:
        if (type.dual) {
          // The base interface belongs to the interface half; the dispatch
          // half implements IDispatch, found when the types are linked.
          if (count > 0) type.interfaceImplTypes.push_back({CheckedRef(first), 0});
        } else if (const std::int32_t base =
                       first != -1 ? first : static_cast<std::int32_t>(model_.dispatchRef);
                   base != -1) {
          type.implTypes.push_back({CheckedRef(base), 0});
        }
        break;
      default:
        break;
    }
  }

  // Follows the linked list through the ref table for exactly count entries. The count ends the
  // walk, so a chain that loops cannot run on, and the last entry's next offset is never followed.
  void ReadCoclassImplTypes(std::int32_t offset, std::int16_t count, TypeModel &type) {
    namespace r = msft::reftable;
    const ByteView &table = file_.Segment(msft::kRefTable);
    for (std::int16_t i = 0; i < count; ++i) {
      const ByteView entry = table.Sub(offset, r::kSize);
      type.implTypes.push_back({CheckedRef(entry.I32(r::kRef)), entry.I32(r::kFlags)});
      offset = entry.I32(r::kNext);
    }
  }

  HREFTYPE CheckedRef(std::int32_t ref) {
    decoder_.CheckRef(static_cast<HREFTYPE>(ref));
    return static_cast<HREFTYPE>(ref);
  }

  const MsftFile &file_;
  LibraryModel &model_;
  // Shared by alias targets and member records, so pointer nodes decoded for one type are reused
  // by the others.
  MsftTypeDecoder decoder_;
  MsftMemberReader members_;
};
}  // namespace

// The length is tested first, so input shorter than 4 bytes answers false without being read.
bool HasMsftSignature(const BYTE *data, std::size_t size) {
  return ByteView(data, size).Contains(0, 4) && ByteView(data, size).I32(0) == msft::kSignature;
}

// Nothing may be thrown past this noexcept boundary, so failures are turned into codes here. On
// failure *model is left as it was and the partly filled model is freed.
HRESULT ReadMsftLibrary(const BYTE *data, std::size_t size, std::unique_ptr<LibraryModel> *model) noexcept {
  try {
    const MsftFile file(ByteView(data, size));
    auto read = std::make_unique<LibraryModel>();
    MsftReader(file, *read).Read();
    *model = std::move(read);
    return S_OK;
  } catch (const ReadFailure &failure) {
    return failure.result;
  } catch (const std::bad_alloc &) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace qx::platform::typelib
