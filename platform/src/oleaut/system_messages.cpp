/*
 * Turns a result code into fixed English text by searching a constant table, with one retry for
 * Win32 errors wrapped in an HRESULT. SystemMessageText has Find look for the code exactly as
 * given, and on a miss it may strip the wrapper and ask Find again for the bare error number.
 * Plain error numbers and HRESULTs thus share one table. The table is never written, so calls need
 * no order and no locking, and the texts returned are literals the caller must not free.
 */
#include "oleaut/system_messages.h"

namespace qx::oleaut {
namespace {

// Pairs a code with its text. The text points to a string literal, so an entry owns nothing and
// the whole table can be built at compile time.
struct Message {
  DWORD code;
  const WCHAR *text;
};

// Codes must be unique, because Find stops at the first match and a second entry for the same code
// would never be reached. Texts may repeat: TYPE_E_INVDATAREAD and TYPE_E_UNSUPFORMAT share one,
// so a text cannot be traced back to its code. The HRESULT constants are negative as signed
// numbers, and they need the cast to DWORD since braces do not allow that narrowing. The %1 and %2
// in the ERROR_MR_MID_NOT_FOUND entry are returned as they stand; nothing here fills them in.
constexpr Message kMessages[] = {
    // Win32 error numbers
    {ERROR_SUCCESS, u"The operation completed successfully.\r\n"},
    {ERROR_INVALID_FUNCTION, u"Incorrect function.\r\n"},
    {ERROR_FILE_NOT_FOUND, u"The system cannot find the file specified.\r\n"},
    {ERROR_PATH_NOT_FOUND, u"The system cannot find the path specified.\r\n"},
    {ERROR_ACCESS_DENIED, u"Access is denied.\r\n"},
    {ERROR_INVALID_HANDLE, u"The handle is invalid.\r\n"},
    {ERROR_NOT_ENOUGH_MEMORY, u"Not enough memory resources are available to process this command.\r\n"},
    {ERROR_BAD_FORMAT, u"An attempt was made to load a program with an incorrect format.\r\n"},
    {ERROR_OUTOFMEMORY, u"Not enough memory resources are available to complete this operation.\r\n"},
    {ERROR_INVALID_PARAMETER, u"The parameter is incorrect.\r\n"},
    {ERROR_INSUFFICIENT_BUFFER, u"The data area passed to a system call is too small.\r\n"},
    {ERROR_MOD_NOT_FOUND, u"The specified module could not be found.\r\n"},
    {ERROR_PROC_NOT_FOUND, u"The specified procedure could not be found.\r\n"},
    {ERROR_ENVVAR_NOT_FOUND, u"The system could not find the environment option that was entered.\r\n"},
    {ERROR_MR_MID_NOT_FOUND,
     u"The system cannot find message text for message number 0x%1 in the message file for %2.\r\n"},
    {ERROR_DLL_INIT_FAILED, u"A dynamic link library (DLL) initialization routine failed.\r\n"},
    {ERROR_INTERNAL_ERROR, u"An internal error occurred.\r\n"},
    {ERROR_RESOURCE_DATA_NOT_FOUND, u"The specified image file did not contain a resource section.\r\n"},
    {ERROR_RESOURCE_TYPE_NOT_FOUND, u"The specified resource type cannot be found in the image file.\r\n"},
    {ERROR_RESOURCE_NAME_NOT_FOUND, u"The specified resource name cannot be found in the image file.\r\n"},
    {ERROR_RESOURCE_LANG_NOT_FOUND,
     u"The specified resource language ID cannot be found in the image file.\r\n"},
    {ERROR_INVALID_STATE,
     u"The group or resource is not in the correct state to perform the requested operation.\r\n"},
    // COM
    {static_cast<DWORD>(E_NOTIMPL), u"Not implemented\r\n"},
    {static_cast<DWORD>(E_NOINTERFACE), u"No such interface supported\r\n"},
    {static_cast<DWORD>(E_POINTER), u"Invalid pointer\r\n"},
    {static_cast<DWORD>(E_ABORT), u"Operation aborted\r\n"},
    {static_cast<DWORD>(E_FAIL), u"Unspecified error\r\n"},
    {static_cast<DWORD>(E_UNEXPECTED), u"Catastrophic failure\r\n"},
    {static_cast<DWORD>(E_BOUNDS), u"The operation attempted to access data outside the valid range\r\n"},
    {static_cast<DWORD>(RPC_E_DISCONNECTED), u"The object invoked has disconnected from its clients.\r\n"},
    {static_cast<DWORD>(CLASS_E_NOAGGREGATION),
     u"Class does not support aggregation (or class object is remote)\r\n"},
    {static_cast<DWORD>(CLASS_E_CLASSNOTAVAILABLE), u"ClassFactory cannot supply requested class\r\n"},
    {static_cast<DWORD>(CLASS_E_NOTLICENSED), u"Class is not licensed for use\r\n"},
    {static_cast<DWORD>(REGDB_E_CLASSNOTREG), u"Class not registered\r\n"},
    {static_cast<DWORD>(CO_E_CLASSSTRING), u"Invalid class string\r\n"},
    {static_cast<DWORD>(CO_E_IIDSTRING), u"Invalid interface string\r\n"},
    // OLE Automation: dispatch
    {static_cast<DWORD>(DISP_E_UNKNOWNINTERFACE), u"Unknown interface.\r\n"},
    {static_cast<DWORD>(DISP_E_MEMBERNOTFOUND), u"Member not found.\r\n"},
    {static_cast<DWORD>(DISP_E_PARAMNOTFOUND), u"Parameter not found.\r\n"},
    {static_cast<DWORD>(DISP_E_TYPEMISMATCH), u"Type mismatch.\r\n"},
    {static_cast<DWORD>(DISP_E_UNKNOWNNAME), u"Unknown name.\r\n"},
    {static_cast<DWORD>(DISP_E_NONAMEDARGS), u"No named arguments.\r\n"},
    {static_cast<DWORD>(DISP_E_BADVARTYPE), u"Bad variable type.\r\n"},
    {static_cast<DWORD>(DISP_E_EXCEPTION), u"Exception occurred.\r\n"},
    {static_cast<DWORD>(DISP_E_OVERFLOW), u"Out of present range.\r\n"},
    {static_cast<DWORD>(DISP_E_BADINDEX), u"Invalid index.\r\n"},
    {static_cast<DWORD>(DISP_E_UNKNOWNLCID), u"Unknown language.\r\n"},
    {static_cast<DWORD>(DISP_E_ARRAYISLOCKED), u"Memory is locked.\r\n"},
    {static_cast<DWORD>(DISP_E_BADPARAMCOUNT), u"Invalid number of parameters.\r\n"},
    {static_cast<DWORD>(DISP_E_PARAMNOTOPTIONAL), u"Parameter not optional.\r\n"},
    {static_cast<DWORD>(DISP_E_BADCALLEE), u"Invalid callee.\r\n"},
    {static_cast<DWORD>(DISP_E_NOTACOLLECTION), u"Does not support a collection.\r\n"},
    {static_cast<DWORD>(DISP_E_DIVBYZERO), u"Division by zero.\r\n"},
    // OLE Automation: type libraries
    {static_cast<DWORD>(TYPE_E_BUFFERTOOSMALL), u"Buffer too small.\r\n"},
    {static_cast<DWORD>(TYPE_E_FIELDNOTFOUND), u"Field name not defined in the record.\r\n"},
    {static_cast<DWORD>(TYPE_E_INVDATAREAD), u"Old format or invalid type library.\r\n"},
    {static_cast<DWORD>(TYPE_E_UNSUPFORMAT), u"Old format or invalid type library.\r\n"},
    {static_cast<DWORD>(TYPE_E_REGISTRYACCESS), u"Error accessing the OLE registry.\r\n"},
    {static_cast<DWORD>(TYPE_E_LIBNOTREGISTERED), u"Library not registered.\r\n"},
    {static_cast<DWORD>(TYPE_E_UNDEFINEDTYPE), u"Bound to unknown type.\r\n"},
    {static_cast<DWORD>(TYPE_E_QUALIFIEDNAMEDISALLOWED), u"Qualified name disallowed.\r\n"},
    {static_cast<DWORD>(TYPE_E_INVALIDSTATE),
     u"Invalid forward reference, or reference to uncompiled type.\r\n"},
    {static_cast<DWORD>(TYPE_E_WRONGTYPEKIND), u"Type mismatch.\r\n"},
    {static_cast<DWORD>(TYPE_E_ELEMENTNOTFOUND), u"Element not found.\r\n"},
    {static_cast<DWORD>(TYPE_E_AMBIGUOUSNAME), u"Ambiguous name.\r\n"},
    {static_cast<DWORD>(TYPE_E_NAMECONFLICT), u"Name already exists in the library.\r\n"},
    {static_cast<DWORD>(TYPE_E_UNKNOWNLCID), u"Unknown LCID.\r\n"},
    {static_cast<DWORD>(TYPE_E_DLLFUNCTIONNOTFOUND), u"Function not defined in specified DLL.\r\n"},
    {static_cast<DWORD>(TYPE_E_BADMODULEKIND), u"Wrong module kind for the operation.\r\n"},
    {static_cast<DWORD>(TYPE_E_SIZETOOBIG), u"Size may not exceed 64K.\r\n"},
    {static_cast<DWORD>(TYPE_E_DUPLICATEID), u"Duplicate ID in inheritance hierarchy.\r\n"},
    {static_cast<DWORD>(TYPE_E_INVALIDID), u"Incorrect inheritance depth in standard OLE hmember.\r\n"},
    {static_cast<DWORD>(TYPE_E_TYPEMISMATCH), u"Type mismatch.\r\n"},
    {static_cast<DWORD>(TYPE_E_OUTOFBOUNDS), u"Invalid number of arguments.\r\n"},
    {static_cast<DWORD>(TYPE_E_IOERROR), u"I/O Error.\r\n"},
    {static_cast<DWORD>(TYPE_E_CANTCREATETMPFILE), u"Error creating unique tmp file.\r\n"},
    {static_cast<DWORD>(TYPE_E_CANTLOADLIBRARY), u"Error loading type library/DLL.\r\n"},
    {static_cast<DWORD>(TYPE_E_INCONSISTENTPROPFUNCS), u"Inconsistent property functions.\r\n"},
    {static_cast<DWORD>(TYPE_E_CIRCULARTYPE), u"Circular dependency between types/modules.\r\n"},
};

// Compares the full 32 bits with each entry in turn, so the table needs no sorting and a new entry
// can go into whichever group suits it.
const WCHAR *Find(DWORD code) {
  for (const Message &message : kMessages) {
    if (message.code == code) return message.text;
  }
  return nullptr;
}

}  // namespace

// A small code is read as a Win32 error number even if the caller meant an HRESULT: 1, the value
// of S_FALSE, gives "Incorrect function.", while 0 gives the success text for both S_OK and
// ERROR_SUCCESS.
const WCHAR *SystemMessageText(DWORD code) {
  // The exact lookup goes first, so an entry for a complete HRESULT would win over the text of the
  // error number inside it.
  if (const WCHAR *text = Find(code)) return text;
  const auto hr = static_cast<HRESULT>(code);
  // 0x80070005 is not in the table, but it is a failure with facility 7, FACILITY_WIN32, and its
  // low 16 bits are 5, so the second search finds the text of ERROR_ACCESS_DENIED. E_OUTOFMEMORY,
  // 0x8007000E, likewise ends at ERROR_OUTOFMEMORY, 14. Without the facility test, an unlisted
  // code of another facility could borrow the text of an unrelated error whose number matches its
  // low bits.
  if (FAILED(hr) && HRESULT_FACILITY(hr) == FACILITY_WIN32) return Find(HRESULT_CODE(hr));
  // Reached by unlisted codes outside the Win32 facility and by success codes that carry it, such
  // as 0x00070005.
  return nullptr;
}

}  // namespace qx::oleaut
