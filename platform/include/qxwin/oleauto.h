// OLE Automation: automation strings, variants, safe arrays, IDispatch and
// error information, as the SDK declares them.
#pragma once
#include "qxwin/base.h"

// Lays out the values automation passes between components and declares the interfaces and C
// functions that work on them. A VARIANT carries a type tag and one payload, which may be a
// string, an object, a safe array or a record. Callers pack VARIANTs into DISPPARAMS for
// IDispatch::Invoke, which answers with a result VARIANT or fills an EXCEPINFO. Richer errors
// travel beside the HRESULT in a per-thread error object. Field order, enum values and virtual
// method order form a binary contract, so none can be rearranged. Strings, arrays and interface
// references have owners, and each kind is released through its own function.
typedef OLECHAR *BSTR;
typedef BSTR *LPBSTR;
typedef short VARIANT_BOOL;
// True is -1, all 16 bits set, so that a bitwise NOT turns it into VARIANT_FALSE. Comparing a
// VARIANT_BOOL with C++ true compares -1 with 1 and fails; test against VARIANT_FALSE, or convert
// as Variant::Bool does.
#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)
typedef LONG DISPID;
typedef DISPID MEMBERID;
// kernel.h declares this type and some of the locale macros below too. Both headers can be
// included together only while the typedefs name the same type and the macro bodies match token
// for token.
typedef DWORD LCID;
typedef USHORT VARTYPE;
// Days since 30 December 1899, with the time of day in the fraction: 1.5 is noon on 31 December
// 1899.
typedef double DATE;

#define LOCALE_USER_DEFAULT 0x400
#define LOCALE_SYSTEM_DEFAULT 0x800
#define LOCALE_NEUTRAL 0x0
#define LOCALE_INVARIANT 0x7F

// A fixed-point amount: int64 holds the value times 10000, so 1.5 is stored as 15000. Lo comes
// before Hi so that the two halves line up with int64 on a little-endian machine.
typedef union tagCY {
  struct {
    ULONG Lo;
    LONG Hi;
  } s;
  LONGLONG int64;
} CY;

// The value is the 96-bit integer Hi32:Lo64 divided by ten to the power of scale, negated when
// sign is DECIMAL_NEG. Lo64 = 12345 with scale 2 and that sign is -123.45. wReserved takes the
// place of vt when the number lies inside a VARIANT.
typedef struct tagDEC {
  USHORT wReserved;
  BYTE scale;
  BYTE sign;
  ULONG Hi32;
  ULONGLONG Lo64;
} DECIMAL;
#define DECIMAL_NEG ((BYTE)0x80)

// The low 12 bits name the base type and the bits above modify it. A reference to a string is
// VT_BYREF | VT_BSTR = 0x4008, and masking with VT_TYPEMASK gives back 8, VT_BSTR.
enum VARENUM {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_CY = 6,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_DECIMAL = 14,
  VT_I1 = 16,
  VT_UI1 = 17,
  VT_UI2 = 18,
  VT_UI4 = 19,
  VT_I8 = 20,
  VT_UI8 = 21,
  VT_INT = 22,
  VT_UINT = 23,
  VT_VOID = 24,
  VT_HRESULT = 25,
  VT_PTR = 26,
  VT_SAFEARRAY = 27,
  VT_CARRAY = 28,
  VT_USERDEFINED = 29,
  VT_LPSTR = 30,
  VT_LPWSTR = 31,
  VT_RECORD = 36,
  VT_INT_PTR = 37,
  VT_UINT_PTR = 38,
  VT_CLSID = 72,
  VT_VECTOR = 0x1000,
  VT_ARRAY = 0x2000,
  VT_BYREF = 0x4000,
  VT_RESERVED = 0x8000,
  VT_ILLEGAL = 0xffff,
  VT_ILLEGALMASKED = 0xfff,
  VT_TYPEMASK = 0xfff
};

// VARIANT and the interfaces below hold only pointers to these types, so incomplete declarations
// are enough here and break the circle between them.
struct IDispatch;
struct ITypeInfo;
struct ITypeLib;
struct IRecordInfo;

// Indices run from lLbound to lLbound + cElements - 1: a lower bound of 1 with 3 elements covers 1
// to 3. With no elements the upper bound is one below the lower.
typedef struct tagSAFEARRAYBOUND {
  ULONG cElements;
  LONG lLbound;
} SAFEARRAYBOUND, *LPSAFEARRAYBOUND;

// cbElements is the size of one element, and cLocks counts the users of pvData; the array must not
// be destroyed or resized while it is above zero.
typedef struct tagSAFEARRAY {
  USHORT cDims;
  USHORT fFeatures;
  ULONG cbElements;
  ULONG cLocks;
  PVOID pvData;
  // Really cDims entries long: the descriptor is allocated with room for the further bounds, so
  // sizeof(SAFEARRAY) fits one dimension only and copying the struct by value loses the rest. The
  // bounds are stored in reverse, the rightmost dimension first.
  SAFEARRAYBOUND rgsabound[1];
} SAFEARRAY, *LPSAFEARRAY;

#define FADF_AUTO 0x0001
#define FADF_STATIC 0x0002
#define FADF_EMBEDDED 0x0004
#define FADF_FIXEDSIZE 0x0010
#define FADF_RECORD 0x0020
#define FADF_HAVEIID 0x0040
#define FADF_HAVEVARTYPE 0x0080
// This flag and the next three tell what the elements own, so that destroying or copying the array
// frees or duplicates strings, references and nested values instead of raw bytes.
#define FADF_BSTR 0x0100
#define FADF_UNKNOWN 0x0200
#define FADF_DISPATCH 0x0400
#define FADF_VARIANT 0x0800
#define FADF_RESERVED 0xF008

// Named ahead of its definition because the union contains pointers to VARIANT. VARIANTARG is the
// same type, so the two cannot tell overloads apart.
struct tagVARIANT;
typedef struct tagVARIANT VARIANT, VARIANTARG, *LPVARIANT, *LPVARIANTARG;

// An 8-byte header followed by the payload. The record pair of two pointers is the widest payload,
// which makes the whole 24 bytes with 8-byte pointers and 16 with 4-byte ones.
struct tagVARIANT {
  union {
    struct {
      // Decides which union member may be read and what VariantClear releases. Set it together
      // with the payload: a stale tag makes VariantClear free something that is not there.
      VARTYPE vt;
      WORD wReserved1;
      WORD wReserved2;
      WORD wReserved3;
      union {
        LONGLONG llVal;
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        CY cyVal;
        DATE date;
        BSTR bstrVal;
        IUnknown *punkVal;
        IDispatch *pdispVal;
        SAFEARRAY *parray;
        BYTE *pbVal;
        SHORT *piVal;
        LONG *plVal;
        LONGLONG *pllVal;
        FLOAT *pfltVal;
        DOUBLE *pdblVal;
        VARIANT_BOOL *pboolVal;
        SCODE *pscode;
        CY *pcyVal;
        DATE *pdate;
        BSTR *pbstrVal;
        IUnknown **ppunkVal;
        IDispatch **ppdispVal;
        SAFEARRAY **pparray;
        VARIANT *pvarVal;
        PVOID byref;
        CHAR cVal;
        USHORT uiVal;
        ULONG ulVal;
        ULONGLONG ullVal;
        INT intVal;
        UINT uintVal;
        DECIMAL *pdecVal;
        CHAR *pcVal;
        USHORT *puiVal;
        ULONG *pulVal;
        ULONGLONG *pullVal;
        INT *pintVal;
        UINT *puintVal;
        // A VT_RECORD value needs both: the data, and the IRecordInfo that knows how to copy and
        // clear it.
        struct {
          PVOID pvRecord;
          IRecordInfo *pRecInfo;
        };
      };
    };
    // Overlays the whole VARIANT, tag included, since its wReserved shares the bytes of vt. Store
    // the decimal first and set vt to VT_DECIMAL afterwards; the other order overwrites the tag.
    DECIMAL decVal;
  };
};

// Field access in the SDK's spelling (the SDK reaches the anonymous members
// through these macros when nameless unions are off).
#define V_VT(X) ((X)->vt)
// Yields the masked bit, 0x4000 or 0, not 1 or 0, so test it for nonzero.
#define V_ISBYREF(X) (V_VT(X) & VT_BYREF)
#define V_ISARRAY(X) (V_VT(X) & VT_ARRAY)
// X is a pointer to the variant, and V_I4(&v) becomes ((&v)->lVal). The tag is neither checked nor
// set, so the caller matches it with V_VT.
#define V_UNION(X, Y) ((X)->Y)
#define V_I1(X) V_UNION(X, cVal)
#define V_UI1(X) V_UNION(X, bVal)
#define V_I2(X) V_UNION(X, iVal)
#define V_NONE(X) V_I2(X)  // the SDK's name for the field of a typeless value
#define V_UI2(X) V_UNION(X, uiVal)
#define V_I4(X) V_UNION(X, lVal)
#define V_UI4(X) V_UNION(X, ulVal)
#define V_I8(X) V_UNION(X, llVal)
#define V_UI8(X) V_UNION(X, ullVal)
#define V_INT(X) V_UNION(X, intVal)
#define V_UINT(X) V_UNION(X, uintVal)
#define V_R4(X) V_UNION(X, fltVal)
#define V_R8(X) V_UNION(X, dblVal)
#define V_CY(X) V_UNION(X, cyVal)
#define V_DATE(X) V_UNION(X, date)
#define V_BSTR(X) V_UNION(X, bstrVal)
#define V_DISPATCH(X) V_UNION(X, pdispVal)
#define V_ERROR(X) V_UNION(X, scode)
#define V_BOOL(X) V_UNION(X, boolVal)
#define V_UNKNOWN(X) V_UNION(X, punkVal)
#define V_ARRAY(X) V_UNION(X, parray)
#define V_BYREF(X) V_UNION(X, byref)
#define V_VARIANTREF(X) V_UNION(X, pvarVal)
#define V_I4REF(X) V_UNION(X, plVal)
#define V_BSTRREF(X) V_UNION(X, pbstrVal)
#define V_DISPATCHREF(X) V_UNION(X, ppdispVal)
#define V_ARRAYREF(X) V_UNION(X, pparray)
#define V_BOOLREF(X) V_UNION(X, pboolVal)
#define V_RECORD(X) V_UNION(X, pvRecord)
#define V_RECORDINFO(X) V_UNION(X, pRecInfo)

// ---- dispatch ------------------------------------------------------------

typedef struct tagDISPPARAMS {
  // Arguments stand in reverse: for f(a, b, c) rgvarg[0] is c and rgvarg[2] is a. Named arguments
  // come first, before the positional ones.
  VARIANTARG *rgvarg;
  DISPID *rgdispidNamedArgs;
  UINT cArgs;
  // Counted within cArgs, not on top of it. A property put has one named argument, the new value,
  // whose identifier is DISPID_PROPERTYPUT.
  UINT cNamedArgs;
} DISPPARAMS;

// The callee allocates the three strings and the caller frees them, which qx::com::ExcepInfo does
// in its destructor. The error is given in either wCode or scode, with the other zero.
typedef struct tagEXCEPINFO {
  WORD wCode;
  WORD wReserved;
  BSTR bstrSource;
  BSTR bstrDescription;
  BSTR bstrHelpFile;
  DWORD dwHelpContext;
  PVOID pvReserved;
  // When not null, the callee has put off filling the record; the caller calls this with the
  // record before reading the strings.
  HRESULT(STDMETHODCALLTYPE *pfnDeferredFillIn)(struct tagEXCEPINFO *);
  SCODE scode;
} EXCEPINFO, *LPEXCEPINFO;

#define DISPID_UNKNOWN (-1)
#define DISPID_VALUE (0)
#define DISPID_PROPERTYPUT (-3)
#define DISPID_NEWENUM (-4)
#define DISPID_EVALUATE (-5)
#define DISPID_CONSTRUCTOR (-6)
#define DISPID_DESTRUCTOR (-7)
#define DISPID_COLLECT (-8)

#define DISPATCH_METHOD 0x1
// The kinds are bits because some callers cannot tell a method from a property with arguments: x =
// o.f(1) may ask for DISPATCH_METHOD | DISPATCH_PROPERTYGET, 0x3.
#define DISPATCH_PROPERTYGET 0x2
#define DISPATCH_PROPERTYPUT 0x4
#define DISPATCH_PROPERTYPUTREF 0x8

struct IDispatch : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *pctinfo) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo **ppTInfo) = 0;
  // The first name is the member and the others are names of its parameters, so one call resolves
  // one member, not several.
  virtual HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR *rgszNames, UINT cNames, LCID lcid,
                                                  DISPID *rgDispId) = 0;
  // puArgErr receives an index into rgvarg, and so counts from the last argument.
  virtual HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                           DISPPARAMS *pDispParams, VARIANT *pVarResult,
                                           EXCEPINFO *pExcepInfo, UINT *puArgErr) = 0;
};
typedef IDispatch *LPDISPATCH;
// Ties the identifier to the type so that __uuidof(IDispatch) works, which ComPtr::As, TryQuery
// and ComObject rely on. The IID_ constant is a separate symbol and needs a definition at link
// time.
__CRT_UUID_DECL(IDispatch, 0x00020400, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46)
extern "C" const IID IID_IDispatch;

// ---- records ---------------------------------------------------------------

struct IRecordInfo : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE RecordInit(PVOID pvNew) = 0;
  virtual HRESULT STDMETHODCALLTYPE RecordClear(PVOID pvExisting) = 0;
  virtual HRESULT STDMETHODCALLTYPE RecordCopy(PVOID pvExisting, PVOID pvNew) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetGuid(GUID *pguid) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetName(BSTR *pbstrName) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetSize(ULONG *pcbSize) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfo(ITypeInfo **ppTypeInfo) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetField(PVOID pvData, LPCOLESTR szFieldName, VARIANT *pvarField) = 0;
  // Unlike GetField, this hands out a reference into the record's own data, so the result is valid
  // only while the record lives and must not be freed as a copy.
  virtual HRESULT STDMETHODCALLTYPE GetFieldNoCopy(PVOID pvData, LPCOLESTR szFieldName, VARIANT *pvarField,
                                                   PVOID *ppvDataCArray) = 0;
  virtual HRESULT STDMETHODCALLTYPE PutField(ULONG wFlags, PVOID pvData, LPCOLESTR szFieldName,
                                             VARIANT *pvarField) = 0;
  virtual HRESULT STDMETHODCALLTYPE PutFieldNoCopy(ULONG wFlags, PVOID pvData, LPCOLESTR szFieldName,
                                                   VARIANT *pvarField) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFieldNames(ULONG *pcNames, BSTR *rgBstrNames) = 0;
  virtual BOOL STDMETHODCALLTYPE IsMatchingType(IRecordInfo *pRecordInfo) = 0;
  virtual PVOID STDMETHODCALLTYPE RecordCreate() = 0;
  virtual HRESULT STDMETHODCALLTYPE RecordCreateCopy(PVOID pvSource, PVOID *ppvDest) = 0;
  virtual HRESULT STDMETHODCALLTYPE RecordDestroy(PVOID pvRecord) = 0;
};
__CRT_UUID_DECL(IRecordInfo, 0x0000002F, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46)
extern "C" const IID IID_IRecordInfo;

// ---- error information ---------------------------------------------------

struct IErrorInfo : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetGUID(GUID *pGUID) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetSource(BSTR *pBstrSource) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDescription(BSTR *pBstrDescription) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetHelpFile(BSTR *pBstrHelpFile) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetHelpContext(DWORD *pdwHelpContext) = 0;
};
__CRT_UUID_DECL(IErrorInfo, 0x1CF2B120, 0x547D, 0x101B, 0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19)

struct ICreateErrorInfo : public IUnknown {
  // The writing half of an error object. Fill it through this interface, then query the same
  // object for IErrorInfo and pass that to SetErrorInfo.
  virtual HRESULT STDMETHODCALLTYPE SetGUID(REFGUID rguid) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetSource(LPOLESTR szSource) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetDescription(LPOLESTR szDescription) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetHelpFile(LPOLESTR szHelpFile) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetHelpContext(DWORD dwHelpContext) = 0;
};
__CRT_UUID_DECL(ICreateErrorInfo, 0x22F03340, 0x547D, 0x101B, 0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19)

struct ISupportErrorInfo : public IUnknown {
  // Answers S_OK for yes and S_FALSE for no. Both pass SUCCEEDED, so compare with S_OK.
  virtual HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) = 0;
};
__CRT_UUID_DECL(ISupportErrorInfo, 0xDF0B3D60, 0x548F, 0x101B, 0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19)

extern "C" const IID IID_IErrorInfo;
extern "C" const IID IID_ICreateErrorInfo;
extern "C" const IID IID_ISupportErrorInfo;

// ---- functions -----------------------------------------------------------

extern "C" {
// GUID text
int StringFromGUID2(REFGUID rguid, LPOLESTR lpsz, int cchMax);
HRESULT CLSIDFromString(LPCOLESTR lpsz, LPCLSID pclsid);
HRESULT IIDFromString(LPCOLESTR lpsz, LPIID lpiid);

// task memory, which the caller of a function that hands it out frees
LPVOID CoTaskMemAlloc(SIZE_T cb);
void CoTaskMemFree(LPVOID pv);

// automation strings
BSTR SysAllocString(const OLECHAR *psz);
// Copies exactly ui characters, embedded nulls included, and adds a terminator. Bstr copies
// through this with the stored length because SysAllocString would stop at the first null.
BSTR SysAllocStringLen(const OLECHAR *strIn, UINT ui);
BSTR SysAllocStringByteLen(LPCSTR psz, UINT len);
INT SysReAllocString(BSTR *pbstr, const OLECHAR *psz);
INT SysReAllocStringLen(BSTR *pbstr, const OLECHAR *psz, UINT len);
void SysFreeString(BSTR bstrString);
// Reads the length stored ahead of the text, in characters, while SysStringByteLen counts bytes: 2
// and 4 for "ab". A null string has length 0.
UINT SysStringLen(BSTR pbstr);
UINT SysStringByteLen(BSTR bstr);

// variants
void VariantInit(VARIANTARG *pvarg);
HRESULT VariantClear(VARIANTARG *pvarg);
HRESULT VariantCopy(VARIANTARG *pvargDest, const VARIANTARG *pvargSrc);
// Follows a VT_BYREF source and copies the value it points to, so the result no longer depends on
// the referenced storage; VariantCopy would copy just the pointer.
HRESULT VariantCopyInd(VARIANT *pvarDest, const VARIANTARG *pvargSrc);
HRESULT VariantChangeType(VARIANTARG *pvargDest, const VARIANTARG *pvarSrc, USHORT wFlags, VARTYPE vt);
HRESULT VariantChangeTypeEx(VARIANTARG *pvargDest, const VARIANTARG *pvarSrc, LCID lcid, USHORT wFlags,
                            VARTYPE vt);

// conversions of one value: each answers what VariantChangeTypeEx answers
// for the pair of types
HRESULT VarCyFromI1(CHAR in, CY *out);
HRESULT VarCyFromI2(SHORT in, CY *out);
HRESULT VarCyFromI4(LONG in, CY *out);
HRESULT VarCyFromI8(LONG64 in, CY *out);
HRESULT VarCyFromUI1(BYTE in, CY *out);
HRESULT VarCyFromUI2(USHORT in, CY *out);
HRESULT VarCyFromUI4(ULONG in, CY *out);
HRESULT VarCyFromUI8(ULONG64 in, CY *out);
HRESULT VarCyFromR4(FLOAT in, CY *out);
HRESULT VarCyFromR8(DOUBLE in, CY *out);
// True converts as -1, the numeric value of VARIANT_TRUE, so the stored int64 is -10000.
HRESULT VarCyFromBool(VARIANT_BOOL in, CY *out);
HRESULT VarCyFromDate(DATE in, CY *out);
HRESULT VarCyFromDec(const DECIMAL *in, CY *out);
HRESULT VarCyFromStr(LPCOLESTR strIn, LCID lcid, ULONG dwFlags, CY *out);
// Conversions to a narrower integer round the fraction and fail with DISP_E_OVERFLOW when the
// result does not fit: 200.0000 is too large for a CHAR.
HRESULT VarI1FromCy(CY in, CHAR *out);
HRESULT VarI2FromCy(CY in, SHORT *out);
HRESULT VarI4FromCy(CY in, LONG *out);
HRESULT VarI8FromCy(CY in, LONG64 *out);
HRESULT VarUI1FromCy(CY in, BYTE *out);
HRESULT VarUI2FromCy(CY in, USHORT *out);
HRESULT VarUI4FromCy(CY in, ULONG *out);
HRESULT VarUI8FromCy(CY in, ULONG64 *out);
HRESULT VarR4FromCy(CY in, FLOAT *out);
HRESULT VarR8FromCy(CY in, DOUBLE *out);
HRESULT VarBoolFromCy(CY in, VARIANT_BOOL *out);
// The caller owns the new string and frees it with SysFreeString.
HRESULT VarBstrFromCy(CY in, LCID lcid, ULONG dwFlags, BSTR *pbstrOut);
HRESULT VarDateFromI1(CHAR in, DATE *out);
HRESULT VarDateFromI2(SHORT in, DATE *out);
HRESULT VarDateFromI4(LONG in, DATE *out);
HRESULT VarDateFromI8(LONG64 in, DATE *out);
HRESULT VarDateFromUI1(BYTE in, DATE *out);
HRESULT VarDateFromUI2(USHORT in, DATE *out);
HRESULT VarDateFromUI4(ULONG in, DATE *out);
HRESULT VarDateFromUI8(ULONG64 in, DATE *out);
HRESULT VarDateFromR4(FLOAT in, DATE *out);
HRESULT VarDateFromR8(DOUBLE in, DATE *out);
HRESULT VarDateFromBool(VARIANT_BOOL in, DATE *out);
HRESULT VarDateFromCy(CY in, DATE *out);
HRESULT VarDateFromDec(const DECIMAL *in, DATE *out);
HRESULT VarDateFromStr(LPCOLESTR strIn, LCID lcid, ULONG dwFlags, DATE *out);
HRESULT VarI1FromDate(DATE in, CHAR *out);
HRESULT VarI2FromDate(DATE in, SHORT *out);
HRESULT VarI4FromDate(DATE in, LONG *out);
HRESULT VarI8FromDate(DATE in, LONG64 *out);
HRESULT VarUI1FromDate(DATE in, BYTE *out);
HRESULT VarUI2FromDate(DATE in, USHORT *out);
HRESULT VarUI4FromDate(DATE in, ULONG *out);
HRESULT VarUI8FromDate(DATE in, ULONG64 *out);
HRESULT VarR4FromDate(DATE in, FLOAT *out);
HRESULT VarR8FromDate(DATE in, DOUBLE *out);
HRESULT VarBoolFromDate(DATE in, VARIANT_BOOL *out);
HRESULT VarBstrFromDate(DATE in, LCID lcid, ULONG dwFlags, BSTR *pbstrOut);
HRESULT VarDecFromI1(CHAR in, DECIMAL *out);
HRESULT VarDecFromI2(SHORT in, DECIMAL *out);
HRESULT VarDecFromI4(LONG in, DECIMAL *out);
HRESULT VarDecFromI8(LONG64 in, DECIMAL *out);
HRESULT VarDecFromUI1(BYTE in, DECIMAL *out);
HRESULT VarDecFromUI2(USHORT in, DECIMAL *out);
HRESULT VarDecFromUI4(ULONG in, DECIMAL *out);
HRESULT VarDecFromUI8(ULONG64 in, DECIMAL *out);
HRESULT VarDecFromR4(FLOAT in, DECIMAL *out);
HRESULT VarDecFromR8(DOUBLE in, DECIMAL *out);
HRESULT VarDecFromBool(VARIANT_BOOL in, DECIMAL *out);
HRESULT VarDecFromCy(CY in, DECIMAL *out);
HRESULT VarDecFromDate(DATE in, DECIMAL *out);
HRESULT VarDecFromStr(LPCOLESTR strIn, LCID lcid, ULONG dwFlags, DECIMAL *out);
HRESULT VarI1FromDec(const DECIMAL *in, CHAR *out);
HRESULT VarI2FromDec(const DECIMAL *in, SHORT *out);
HRESULT VarI4FromDec(const DECIMAL *in, LONG *out);
HRESULT VarI8FromDec(const DECIMAL *in, LONG64 *out);
HRESULT VarUI1FromDec(const DECIMAL *in, BYTE *out);
HRESULT VarUI2FromDec(const DECIMAL *in, USHORT *out);
HRESULT VarUI4FromDec(const DECIMAL *in, ULONG *out);
HRESULT VarUI8FromDec(const DECIMAL *in, ULONG64 *out);
HRESULT VarR4FromDec(const DECIMAL *in, FLOAT *out);
HRESULT VarR8FromDec(const DECIMAL *in, DOUBLE *out);
HRESULT VarBoolFromDec(const DECIMAL *in, VARIANT_BOOL *out);
HRESULT VarBstrFromDec(const DECIMAL *in, LCID lcid, ULONG dwFlags, BSTR *pbstrOut);

// safe arrays
SAFEARRAY *SafeArrayCreate(VARTYPE vt, UINT cDims, SAFEARRAYBOUND *rgsabound);
SAFEARRAY *SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements);
HRESULT SafeArrayDestroy(SAFEARRAY *psa);
UINT SafeArrayGetDim(SAFEARRAY *psa);
UINT SafeArrayGetElemsize(SAFEARRAY *psa);
// nDim counts dimensions from 1, not 0.
HRESULT SafeArrayGetLBound(SAFEARRAY *psa, UINT nDim, LONG *plLbound);
HRESULT SafeArrayGetUBound(SAFEARRAY *psa, UINT nDim, LONG *plUbound);
HRESULT SafeArrayGetElement(SAFEARRAY *psa, LONG *rgIndices, void *pv);
// For strings and interface pointers pv is the pointer itself, not its address; for other types it
// points to the value. The array stores its own copy or reference, so the caller still owns what
// it passed.
HRESULT SafeArrayPutElement(SAFEARRAY *psa, LONG *rgIndices, void *pv);
// Also locks the array, so each success needs one SafeArrayUnaccessData; until then
// SafeArrayDestroy fails.
HRESULT SafeArrayAccessData(SAFEARRAY *psa, void **ppvData);
HRESULT SafeArrayUnaccessData(SAFEARRAY *psa);
HRESULT SafeArrayLock(SAFEARRAY *psa);
HRESULT SafeArrayUnlock(SAFEARRAY *psa);
HRESULT SafeArrayGetVartype(SAFEARRAY *psa, VARTYPE *pvt);
HRESULT SafeArrayCopy(SAFEARRAY *psa, SAFEARRAY **ppsaOut);

// error information (one current error object per thread)
HRESULT CreateErrorInfo(ICreateErrorInfo **pperrinfo);
HRESULT SetErrorInfo(ULONG dwReserved, IErrorInfo *perrinfo);
// Hands the thread's error object to the caller and clears it, so a second call answers S_FALSE
// with a null pointer.
HRESULT GetErrorInfo(ULONG dwReserved, IErrorInfo **pperrinfo);
}

// VariantChangeType flags
#define VARIANT_NOVALUEPROP 0x01
#define VARIANT_ALPHABOOL 0x02
#define VARIANT_NOUSEROVERRIDE 0x04
#define VARIANT_CALENDAR_HIJRI 0x08
#define VARIANT_LOCALBOOL 0x10

// VarXxxFromYyy flags
#define VAR_TIMEVALUEONLY ((DWORD)0x00000001)
// These flags are a different set from the VARIANT_ ones: 0x02 here keeps only the date, while
// VARIANT_ALPHABOOL is 0x02 there. Only the LOCALBOOL values agree, so do not pass one set where
// the other is expected.
#define VAR_DATEVALUEONLY ((DWORD)0x00000002)
#define VAR_LOCALBOOL ((DWORD)0x00000010)
