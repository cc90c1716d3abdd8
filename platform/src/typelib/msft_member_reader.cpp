/*
 * Turns the member block of a type info record into the functions and variables of a TypeModel.
 * Read finds the block, walks its parallel tables of ids, names and record offsets, and passes
 * each record to ReadFunction or ReadVariable. Those take types and values from the decoder and
 * strings from the file, and Require rejects records whose fields do not fit together. A
 * function's dispatch description is derived last, because it copies the finished FUNCDESC, memid
 * included.
 */
#include "typelib/msft_member_reader.h"

#include <climits>

namespace qx::platform::typelib {

namespace {
// INVOKEKIND values are single bits, 1, 2, 4 and 8, so a plain range check would let combinations
// such as 3 through.
bool IsInvokeKind(std::int32_t kind) {
  return kind == INVOKE_FUNC || kind == INVOKE_PROPERTYGET || kind == INVOKE_PROPERTYPUT ||
         kind == INVOKE_PROPERTYPUTREF;
}

// The optional fields at the end of a member record's fixed part.
class OptionalFields {
 public:
  // Counts the whole 32-bit fields between start and end: 8 spare bytes hold fields 0 and 1, and
  // Get answers a higher index with the caller's absent value.
  OptionalFields(const ByteView &record, int start, std::int64_t end)
      : record_(record), start_(start), count_((end - start) / 4) {}
  std::int32_t Get(int index, std::int32_t absent) const {
    return index < count_ ? record_.I32(start_ + 4 * index) : absent;
  }

 private:
  const ByteView &record_;
  int start_;
  std::int64_t count_;
};

// Through the dispatch half of a dual interface a member answers what its
// [out, retval] parameter points to, or nothing, rather than an HRESULT.
FUNCDESC DispatchView(const FuncModel &func) {
  // HRESULT Get([in] long, [out, retval] BSTR *) becomes a function returning BSTR with cParams 1.
  // The copy shares its parameter array with func.desc, so the retval entry stays there and is
  // merely no longer counted.
  FUNCDESC desc = func.desc;
  desc.funckind = FUNC_DISPATCH;
  if (desc.elemdescFunc.tdesc.vt != VT_HRESULT) return desc;
  desc.elemdescFunc = ELEMDESC{};
  desc.elemdescFunc.tdesc.vt = VT_VOID;
  if (func.params.empty()) return desc;
  const ELEMDESC &last = func.params.back();
  if ((last.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) && last.tdesc.vt == VT_PTR) {
    desc.elemdescFunc.tdesc = *last.tdesc.lptdesc;
    desc.cParams = static_cast<SHORT>(desc.cParams - 1);
    if (desc.cParamsOpt > desc.cParams) desc.cParamsOpt = desc.cParams;
  }
  return desc;
}
}  // namespace

void MsftMemberReader::Read(const ByteView &typeRecord, TypeModel &type) {
  const std::int32_t counts = typeRecord.I32(msft::typeinfo::kCounts);
  const std::int64_t funcs = counts & 0xFFFF;
  const std::int64_t members = funcs + ((counts >> 16) & 0xFFFF);
  if (members == 0) return;  // the member offset may then point anywhere

  const ByteView &bytes = file_.Bytes();
  const std::int64_t block = typeRecord.I32(msft::typeinfo::kMembers);
  const std::int32_t recordsLength = bytes.I32(block);
  const ByteView records = bytes.Sub(block + 4, recordsLength);
  // Three arrays of 4 bytes per member follow the records. With 2 functions and 1 variable, the
  // variable (k = 2) has its id at 8, its name at 20 and its record offset at 32.
  const ByteView tables = bytes.Sub(block + 4 + recordsLength, members * 12);
  for (std::int64_t k = 0; k < members; ++k) {
    const MEMBERID memid = tables.I32(4 * k);
    const std::int32_t name = tables.I32(4 * (members + k));
    const std::int32_t offset = tables.I32(4 * (2 * members + k));
    // The view is cut to the record's own length, because ReadFunction locates the parameters by
    // counting back from its end.
    const ByteView record =
        records.Sub(offset, records.I32(std::int64_t{offset} + msft::function::kInfo) & 0xFFFF);
    if (k < funcs) {
      FuncModel &func = type.funcs.emplace_back();
      func.name = file_.Name(name);
      ReadFunction(record, func);
      func.desc.memid = memid;
      func.dispatchDesc = DispatchView(func);
    } else {
      VarModel &var = type.vars.emplace_back();
      var.name = file_.Name(name);
      ReadVariable(record, var);
      var.desc.memid = memid;
    }
  }
}

void MsftMemberReader::ReadFunction(const ByteView &record, FuncModel &func) {
  namespace f = msft::function;
  Require(record.Contains(0, f::kOptional));
  const std::int32_t kinds = record.I32(f::kKinds);
  const std::int16_t paramCount = record.I16(f::kParamCount);
  const std::int16_t optCount = record.I16(f::kOptParamCount);
  Require(paramCount >= 0 && optCount >= -1 && optCount <= paramCount);  // -1: a vararg list
  const std::int64_t paramBytes = std::int64_t{paramCount} * f::kParamSize;
  const std::int64_t defaultBytes = (kinds & f::kHasDefaults) ? std::int64_t{paramCount} * 4 : 0;
  // Parameters end the record and defaults sit before them, so both are found from the back. In a
  // 64-byte record with 2 parameters and defaults, parameters start at 40, defaults at 32, and
  // bytes 24 to 31 hold two optional fields.
  const std::int64_t paramStart = static_cast<std::int64_t>(record.Size()) - paramBytes;
  const std::int64_t defaultStart = paramStart - defaultBytes;
  Require(defaultStart >= f::kOptional);
  const OptionalFields optional(record, f::kOptional, defaultStart);
  func.helpContext = static_cast<DWORD>(optional.Get(msft::kOptHelpContext, 0));
  func.docString = file_.OptionalString(optional.Get(msft::kOptDocString, -1));

  const std::int32_t funcKind = kinds & 0x7;
  const std::int32_t invokeKind = (kinds >> 3) & 0xF;
  const std::int32_t callConv = (kinds >> 8) & 0xF;
  Require(funcKind <= FUNC_DISPATCH && IsInvokeKind(invokeKind) && callConv < CC_MAX);
  // The stored offset counts in the file's pointer size, oVft in this process's: offset 28 in a
  // 4-byte file is slot 7, giving oVft 56 where pointers take 8 bytes. The bound on the slot keeps
  // that product within a SHORT.
  const std::int16_t vtableOffset = record.I16(f::kVtableOffset);
  const unsigned pointerSize = file_.PointerSize();
  Require(vtableOffset >= 0 && vtableOffset % static_cast<std::int16_t>(pointerSize) == 0);
  func.slot = static_cast<unsigned>(vtableOffset) / pointerSize;
  Require(func.slot * sizeof(void *) <= SHRT_MAX);

  FUNCDESC &desc = func.desc;
  desc.funckind = static_cast<FUNCKIND>(funcKind);
  desc.invkind = static_cast<INVOKEKIND>(invokeKind);
  desc.callconv = static_cast<CALLCONV>(callConv);
  desc.cParams = paramCount;
  desc.cParamsOpt = optCount;
  desc.oVft = static_cast<SHORT>(func.slot * sizeof(void *));
  desc.elemdescFunc.tdesc = decoder_.Type(record.I32(f::kDataType));
  desc.wFuncFlags = static_cast<WORD>(record.I32(f::kFlags));

  // Sized once before the loop, so that element addresses, and the array pointer put in desc
  // afterwards, stay put.
  func.params.resize(static_cast<std::size_t>(paramCount));
  func.paramNames.resize(static_cast<std::size_t>(paramCount));
  for (std::int16_t i = 0; i < paramCount; ++i) {
    const std::int64_t at = paramStart + std::int64_t{i} * f::kParamSize;
    ELEMDESC &param = func.params[static_cast<std::size_t>(i)];
    param.tdesc = decoder_.Type(record.I32(at));
    const std::int32_t name = record.I32(at + 4);
    if (name != -1) func.paramNames[static_cast<std::size_t>(i)] = file_.Name(name);
    param.paramdesc.wParamFlags = static_cast<USHORT>(record.I32(at + 8));
    if (!(param.paramdesc.wParamFlags & PARAMFLAG_FHASDEFAULT)) continue;
    const std::int32_t value = defaultBytes ? record.I32(defaultStart + 4 * i) : -1;
    if (value == -1) {
      // widl marks defaults it could not write; a flag without a value
      // would send callers to a null description.
      param.paramdesc.wParamFlags &= static_cast<USHORT>(~PARAMFLAG_FHASDEFAULT);
      continue;
    }
    // The parameter keeps this element's address, so model_.defaults must not move its elements as
    // it grows.
    PARAMDESCEX &extra = model_.defaults.emplace_back();
    extra.cBytes = sizeof(PARAMDESCEX);
    extra.varDefaultValue = decoder_.Value(value);
    param.paramdesc.pparamdescex = &extra;
  }
  desc.lprgelemdescParam = func.params.empty() ? nullptr : func.params.data();
}

void MsftMemberReader::ReadVariable(const ByteView &record, VarModel &var) {
  namespace v = msft::variable;
  Require(record.Contains(0, v::kOptional));
  const OptionalFields optional(record, v::kOptional, static_cast<std::int64_t>(record.Size()));
  var.helpContext = static_cast<DWORD>(optional.Get(msft::kOptHelpContext, 0));
  var.docString = file_.OptionalString(optional.Get(msft::kOptDocString, -1));

  const USHORT kind = record.U16(v::kKind);
  Require(kind <= VAR_DISPATCH);
  VARDESC &desc = var.desc;
  desc.varkind = static_cast<VARKIND>(kind);
  desc.elemdescVar.tdesc = decoder_.Type(record.I32(v::kDataType));
  desc.wVarFlags = static_cast<WORD>(record.I32(v::kFlags));
  // lpvarValue and oInst share a union, so the kind decides which is set. A constant's pointer
  // leads into var itself and holds only while var stays at its address.
  if (desc.varkind == VAR_CONST) {
    var.value = decoder_.Value(record.I32(v::kValue));
    desc.lpvarValue = &var.value;
  } else {
    desc.oInst = static_cast<ULONG>(record.I32(v::kValue));
  }
}

}  // namespace qx::platform::typelib
