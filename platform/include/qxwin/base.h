// Basic Windows types, result codes, GUIDs and the COM declaration macros,
// for builds that do not have the Windows SDK. Layouts and values are those
// of the SDK; the widths are fixed so that they do not depend on the data
// model of the host system (LONG is 32 bits even where long is 64).
#pragma once
#ifdef _WIN32
#error "qxwin/base.h is the substitute for the SDK; on Windows include <windows.h>"
#endif

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// ---- integers and characters -------------------------------------------

typedef std::int8_t CHAR_SIGNED;
// Plain char rather than the signed 8-bit type, so ordinary string literals and char buffers fit
// LPSTR and LPCSTR without casts.
typedef char CHAR;
typedef std::int8_t INT8;
typedef std::uint8_t BYTE, UCHAR, UINT8, BOOLEAN;
typedef std::int16_t SHORT, INT16;
typedef std::uint16_t USHORT, WORD, UINT16;
// These names all mean one 32-bit type, so overloads or template specializations that differ only
// in, say, LONG and HRESULT would clash. BOOL takes four bytes, whereas BOOLEAN above takes one.
typedef std::int32_t INT, LONG, BOOL, INT32, HRESULT, SCODE;
typedef std::uint32_t UINT, ULONG, DWORD, UINT32;
typedef std::int64_t LONGLONG, LONG64, INT64;
typedef std::uint64_t ULONGLONG, DWORD64, ULONG64, UINT64;
// These follow the pointer width, unlike LONG and DWORD, so a pointer survives a round trip
// through them on a 64-bit system.
typedef std::intptr_t INT_PTR, LONG_PTR;
typedef std::uintptr_t UINT_PTR, ULONG_PTR, DWORD_PTR;
typedef std::size_t SIZE_T;
typedef float FLOAT;
typedef double DOUBLE;
typedef void VOID;
typedef void *PVOID, *LPVOID;
typedef const void *LPCVOID;
typedef BYTE *LPBYTE;
typedef DWORD *LPDWORD;
typedef LONG *LPLONG;
typedef BOOL *LPBOOL;

// OLECHAR is one UTF-16 code unit, as on Windows; wchar_t is 32 bits here,
// so every wide literal goes through OLESTR / TEXT / L16.
typedef char16_t WCHAR, OLECHAR;
typedef WCHAR *LPWSTR, *PWSTR, *LPOLESTR;
typedef const WCHAR *LPCWSTR, *PCWSTR, *LPCOLESTR;
typedef CHAR *LPSTR;
typedef const CHAR *LPCSTR;
typedef WCHAR TCHAR;
typedef LPWSTR LPTSTR;
typedef LPCWSTR LPCTSTR;

// Pastes the u prefix onto its argument as written. The macros below go through it so that an
// argument that is itself a macro is expanded first: with NAME defined as "abc", OLESTR(NAME)
// gives u"abc", while QX_L16_(NAME) would give the identifier uNAME.
#define QX_L16_(s) u##s
#define L16(s) QX_L16_(s)
#define OLESTR(s) QX_L16_(s)
// TEXT is wide whatever the build settings, in step with TCHAR being WCHAR.
#define TEXT(s) QX_L16_(s)

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// ---- handles -------------------------------------------------------------

#define QX_DECLARE_HANDLE(name) \
  struct name##__ {             \
    int unused;                 \
  };                            \
  typedef struct name##__ *name
typedef void *HANDLE;
// Each use declares a struct of its own and a pointer to it, so the compiler rejects an HWND where
// an HDC is wanted. HANDLE, HGDIOBJ and HGLOBAL are void pointers and accept any of them.
QX_DECLARE_HANDLE(HINSTANCE);
typedef HINSTANCE HMODULE;
QX_DECLARE_HANDLE(HWND);
QX_DECLARE_HANDLE(HRSRC);
QX_DECLARE_HANDLE(HBITMAP);
QX_DECLARE_HANDLE(HDC);
QX_DECLARE_HANDLE(HKEY);
typedef void *HGDIOBJ;
typedef void *HGLOBAL;
typedef HANDLE *LPHANDLE;
// Counts the terminating null, so a path in such a buffer has at most 259 characters.
#define MAX_PATH 260
// A pointer with all bits set, distinct from null: a test for null alone does not catch it.
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

// By Windows convention right and bottom lie just outside the area, so width is right - left: {10,
// 20, 110, 70} is 100 wide and 50 high.
typedef struct tagRECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
} RECT, *PRECT, *LPRECT;
typedef const RECT *LPCRECT;

// ---- calling conventions and declaration helpers -------------------------

#define WINAPI
#define APIENTRY
#define CALLBACK
#define STDMETHODCALLTYPE
#define STDMETHODVCALLTYPE
#define STDAPICALLTYPE
// C linkage keeps the exported names unmangled, so they can be looked up by their plain name. It
// also rules out overloading among functions declared this way.
#define WINOLEAPI_(type) extern "C" type
#define WINOLEAPI extern "C" HRESULT
#define WINOLEAUTAPI_(type) extern "C" type
#define WINOLEAUTAPI extern "C" HRESULT
#define WINBASEAPI extern "C"
#define WINUSERAPI extern "C"
#define WINGDIAPI extern "C"
#define EXTERN_C extern "C"
#define STDAPI EXTERN_C HRESULT STDAPICALLTYPE
#define STDAPI_(type) EXTERN_C type STDAPICALLTYPE
// Together with PURE and THIS this spells an interface method: STDMETHOD(Next)(THIS) PURE becomes
// virtual HRESULT Next(void) = 0. The STDMETHODIMP forms leave out virtual, which a definition
// outside its class may not repeat.
#define STDMETHOD(method) virtual HRESULT STDMETHODCALLTYPE method
#define STDMETHOD_(type, method) virtual type STDMETHODCALLTYPE method
#define STDMETHODIMP HRESULT STDMETHODCALLTYPE
#define STDMETHODIMP_(type) type STDMETHODCALLTYPE
#define PURE = 0
#define THIS_
#define THIS void
#define DECLSPEC_NOVTABLE
// Drops the identifier, as does MIDL_INTERFACE below, so an interface declared with either still
// needs __CRT_UUID_DECL before __uuidof works on it.
#define DECLSPEC_UUID(x)
#define FORCEINLINE inline
#define CONST_VTBL const
#define BEGIN_INTERFACE
#define END_INTERFACE
// A macro, so after this header the word interface cannot name a variable, parameter or namespace.
#define interface struct
#define MIDL_INTERFACE(x) struct DECLSPEC_NOVTABLE
#define UNREFERENCED_PARAMETER(p) (void)(p)

// ---- result codes --------------------------------------------------------

#define _HRESULT_TYPEDEF_(x) ((HRESULT)(x))
// Only the sign bit decides, so S_FALSE (1) counts as success; code that must tell it from S_OK
// has to compare the value itself.
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)
#define HRESULT_CODE(hr) ((hr)&0xFFFF)
// The mask removes the severity bit and the copies of it that the shift of a negative value brings
// in: 0x80070005 shifted is 0xFFFF8007, and masked it is 7, FACILITY_WIN32.
#define HRESULT_FACILITY(hr) (((hr) >> 16) & 0x1FFF)
#define SCODE_CODE(sc) ((sc)&0xFFFF)
#define FACILITY_WIN32 7
#define FACILITY_DISPATCH 2
#define FACILITY_ITF 4
// The parts are joined as unsigned long, so that severity 1 can be shifted into bit 31 without
// signed overflow: (1, FACILITY_ITF, 0x200) gives 0x80040200.
#define MAKE_HRESULT(sev, fac, code) \
  ((HRESULT)(((unsigned long)(sev) << 31) | ((unsigned long)(fac) << 16) | ((unsigned long)(code))))
// Zero stays S_OK, and a value that is already a failure result passes unchanged, so applying this
// twice does no harm. Other numbers keep their low 16 bits and gain the failure bit and facility
// 7: ERROR_ACCESS_DENIED (5) becomes 0x80070005, which is E_ACCESSDENIED.
inline HRESULT HRESULT_FROM_WIN32(unsigned long x) {
  return (HRESULT)(x) <= 0 ? (HRESULT)(x) : (HRESULT)(((x)&0x0000FFFF) | (FACILITY_WIN32 << 16) | 0x80000000);
}

// The cast in these definitions matters where long has 64 bits: there 0x80004005L is a positive
// number, and without narrowing to HRESULT it would never equal the negative value a function
// returns.
#define S_OK _HRESULT_TYPEDEF_(0x00000000L)
#define S_FALSE _HRESULT_TYPEDEF_(0x00000001L)
#define NOERROR 0
#define E_NOTIMPL _HRESULT_TYPEDEF_(0x80004001L)
#define E_NOINTERFACE _HRESULT_TYPEDEF_(0x80004002L)
#define E_POINTER _HRESULT_TYPEDEF_(0x80004003L)
#define E_ABORT _HRESULT_TYPEDEF_(0x80004004L)
#define E_FAIL _HRESULT_TYPEDEF_(0x80004005L)
#define E_UNEXPECTED _HRESULT_TYPEDEF_(0x8000FFFFL)
#define E_BOUNDS _HRESULT_TYPEDEF_(0x8000000BL)
#define E_ACCESSDENIED _HRESULT_TYPEDEF_(0x80070005L)
#define E_HANDLE _HRESULT_TYPEDEF_(0x80070006L)
// The same value as HRESULT_FROM_WIN32(ERROR_OUTOFMEMORY), 14 being 0xE. ERROR_NOT_ENOUGH_MEMORY
// (8) converts to 0x80070008 instead, so a comparison with E_OUTOFMEMORY misses it.
#define E_OUTOFMEMORY _HRESULT_TYPEDEF_(0x8007000EL)
#define E_INVALIDARG _HRESULT_TYPEDEF_(0x80070057L)

#define CLASS_E_NOAGGREGATION _HRESULT_TYPEDEF_(0x80040110L)
#define CLASS_E_CLASSNOTAVAILABLE _HRESULT_TYPEDEF_(0x80040111L)
#define CLASS_E_NOTLICENSED _HRESULT_TYPEDEF_(0x80040112L)
#define REGDB_E_CLASSNOTREG _HRESULT_TYPEDEF_(0x80040154L)
#define CO_E_CLASSSTRING _HRESULT_TYPEDEF_(0x800401F3L)
#define CO_E_IIDSTRING _HRESULT_TYPEDEF_(0x800401F4L)
#define RPC_E_DISCONNECTED _HRESULT_TYPEDEF_(0x80010108L)

#define DISP_E_UNKNOWNINTERFACE _HRESULT_TYPEDEF_(0x80020001L)
#define DISP_E_MEMBERNOTFOUND _HRESULT_TYPEDEF_(0x80020003L)
#define DISP_E_PARAMNOTFOUND _HRESULT_TYPEDEF_(0x80020004L)
#define DISP_E_TYPEMISMATCH _HRESULT_TYPEDEF_(0x80020005L)
#define DISP_E_UNKNOWNNAME _HRESULT_TYPEDEF_(0x80020006L)
#define DISP_E_NONAMEDARGS _HRESULT_TYPEDEF_(0x80020007L)
#define DISP_E_BADVARTYPE _HRESULT_TYPEDEF_(0x80020008L)
// From IDispatch::Invoke this means that the details are in the caller's EXCEPINFO, whose strings
// the caller must free.
#define DISP_E_EXCEPTION _HRESULT_TYPEDEF_(0x80020009L)
#define DISP_E_OVERFLOW _HRESULT_TYPEDEF_(0x8002000AL)
#define DISP_E_BADINDEX _HRESULT_TYPEDEF_(0x8002000BL)
#define DISP_E_UNKNOWNLCID _HRESULT_TYPEDEF_(0x8002000CL)
#define DISP_E_ARRAYISLOCKED _HRESULT_TYPEDEF_(0x8002000DL)
#define DISP_E_BADPARAMCOUNT _HRESULT_TYPEDEF_(0x8002000EL)
#define DISP_E_PARAMNOTOPTIONAL _HRESULT_TYPEDEF_(0x8002000FL)
#define DISP_E_BADCALLEE _HRESULT_TYPEDEF_(0x80020010L)
#define DISP_E_NOTACOLLECTION _HRESULT_TYPEDEF_(0x80020011L)
#define DISP_E_DIVBYZERO _HRESULT_TYPEDEF_(0x80020012L)

// Type library errors share facility 2 with the DISP_E results above; only the code part tells
// them apart, here 0x8016 against 0x0001 and up.
#define TYPE_E_BUFFERTOOSMALL _HRESULT_TYPEDEF_(0x80028016L)
#define TYPE_E_FIELDNOTFOUND _HRESULT_TYPEDEF_(0x80028017L)
#define TYPE_E_INVDATAREAD _HRESULT_TYPEDEF_(0x80028018L)
#define TYPE_E_UNSUPFORMAT _HRESULT_TYPEDEF_(0x80028019L)
#define TYPE_E_REGISTRYACCESS _HRESULT_TYPEDEF_(0x8002801CL)
#define TYPE_E_LIBNOTREGISTERED _HRESULT_TYPEDEF_(0x8002801DL)
#define TYPE_E_UNDEFINEDTYPE _HRESULT_TYPEDEF_(0x80028027L)
#define TYPE_E_QUALIFIEDNAMEDISALLOWED _HRESULT_TYPEDEF_(0x80028028L)
#define TYPE_E_INVALIDSTATE _HRESULT_TYPEDEF_(0x80028029L)
#define TYPE_E_WRONGTYPEKIND _HRESULT_TYPEDEF_(0x8002802AL)
#define TYPE_E_ELEMENTNOTFOUND _HRESULT_TYPEDEF_(0x8002802BL)
#define TYPE_E_AMBIGUOUSNAME _HRESULT_TYPEDEF_(0x8002802CL)
#define TYPE_E_NAMECONFLICT _HRESULT_TYPEDEF_(0x8002802DL)
#define TYPE_E_UNKNOWNLCID _HRESULT_TYPEDEF_(0x8002802EL)
#define TYPE_E_DLLFUNCTIONNOTFOUND _HRESULT_TYPEDEF_(0x8002802FL)
#define TYPE_E_BADMODULEKIND _HRESULT_TYPEDEF_(0x800288BDL)
#define TYPE_E_SIZETOOBIG _HRESULT_TYPEDEF_(0x800288C5L)
#define TYPE_E_DUPLICATEID _HRESULT_TYPEDEF_(0x800288C6L)
#define TYPE_E_INVALIDID _HRESULT_TYPEDEF_(0x800288CFL)
#define TYPE_E_TYPEMISMATCH _HRESULT_TYPEDEF_(0x80028CA0L)
#define TYPE_E_OUTOFBOUNDS _HRESULT_TYPEDEF_(0x80028CA1L)
#define TYPE_E_IOERROR _HRESULT_TYPEDEF_(0x80028CA2L)
#define TYPE_E_CANTCREATETMPFILE _HRESULT_TYPEDEF_(0x80028CA3L)
#define TYPE_E_CANTLOADLIBRARY _HRESULT_TYPEDEF_(0x80029C4AL)
#define TYPE_E_INCONSISTENTPROPFUNCS _HRESULT_TYPEDEF_(0x80029C83L)
#define TYPE_E_CIRCULARTYPE _HRESULT_TYPEDEF_(0x80029C84L)

// Win32 error numbers (GetLastError); some are also used as plain results.
#define ERROR_SUCCESS 0L
// Positive numbers, so FAILED is false for every one of them; pass them through HRESULT_FROM_WIN32
// before returning them as an HRESULT.
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_BAD_FORMAT 11L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_INVALID_NAME 123L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_BAD_EXE_FORMAT 193L
#define ERROR_ENVVAR_NOT_FOUND 203L
#define ERROR_FILENAME_EXCED_RANGE 206L
#define ERROR_MR_MID_NOT_FOUND 317L
#define ERROR_INVALID_FLAGS 1004L
#define ERROR_DLL_INIT_FAILED 1114L
#define ERROR_INTERNAL_ERROR 1359L
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L
#define ERROR_INVALID_STATE 5023L

// ---- GUIDs ---------------------------------------------------------------

typedef struct _GUID {
  // The fields take 4 + 2 + 2 + 8 = 16 bytes without padding. IsEqualGUID compares raw memory and
  // relies on that.
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
} GUID;
// Aliases of one type, so the compiler does not notice a class identifier passed where an
// interface identifier is expected.
typedef GUID IID, CLSID, UUID;
typedef GUID *LPGUID, *LPIID, *LPCLSID;
typedef const GUID &REFGUID;
typedef const IID &REFIID;
typedef const CLSID &REFCLSID;

inline bool IsEqualGUID(REFGUID a, REFGUID b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
#define IsEqualIID(a, b) IsEqualGUID(a, b)
#define IsEqualCLSID(a, b) IsEqualGUID(a, b)
inline bool operator==(REFGUID a, REFGUID b) { return IsEqualGUID(a, b); }
inline bool operator!=(REFGUID a, REFGUID b) { return !IsEqualGUID(a, b); }

// DEFINE_GUID declares a GUID; with INITGUID defined before the header it
// also defines it, exactly once per program (see initguid.h).
#ifdef INITGUID
#define DEFINE_GUID(name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8) \
  EXTERN_C const GUID name;                                          \
  EXTERN_C const GUID name = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}}
#else
// Without INITGUID the values are dropped and only the declaration remains; a program that uses
// the name must get its definition from elsewhere, or linking fails.
#define DEFINE_GUID(name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8) EXTERN_C const GUID name
#endif

// __uuidof as mingw-w64 spells it: every interface header declares its GUID
// with __CRT_UUID_DECL, and __uuidof(x) accepts a type or an expression.
template <typename T>
struct QxUuidOf;
// Specializes QxUuidOf, so it belongs at global scope, after the type is declared. The extern
// "C++" wrapper lets it stand inside an extern "C" block, where templates are otherwise not
// allowed.
#define __CRT_UUID_DECL(type, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8)         \
  extern "C++" {                                                                 \
  template <>                                                                    \
  struct QxUuidOf<type> {                                                        \
    static constexpr GUID value = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}}; \
  };                                                                             \
  }
// Strips a reference, then one pointer level, then const, so a type, an object and a pointer to it
// give the same GUID. The operand is not evaluated. QxUuidOf has no general definition, so a type
// without __CRT_UUID_DECL fails to compile.
#define __uuidof(x) \
  (::QxUuidOf<std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<__typeof__(x)>>>>::value)

extern "C" const IID IID_IUnknown;
extern "C" const GUID GUID_NULL;
#define IID_NULL GUID_NULL
#define CLSID_NULL GUID_NULL

// ---- IUnknown ------------------------------------------------------------

struct IUnknown {
  // The order of these three methods fixes the first three vtable slots of every interface. There
  // is no virtual destructor, since it would add slots that binary callers do not expect; objects
  // end through Release.
  virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **ppvObject) = 0;
  virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
  // The caller must not use the pointer after giving up its last reference, as the object may be
  // gone. The returned count is good for diagnostics only.
  virtual ULONG STDMETHODCALLTYPE Release() = 0;
};
typedef IUnknown *LPUNKNOWN;
__CRT_UUID_DECL(IUnknown, 0x00000000, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46)

// ---- IClassFactory -------------------------------------------------------

struct IClassFactory : IUnknown {
  // A non-null pUnkOuter asks for aggregation; a class that does not support it answers
  // CLASS_E_NOAGGREGATION.
  virtual HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown *pUnkOuter, REFIID riid, void **ppvObject) = 0;
  // TRUE adds a lock that keeps the server loaded and FALSE takes one away, so calls must be
  // paired.
  virtual HRESULT STDMETHODCALLTYPE LockServer(BOOL fLock) = 0;
};
typedef IClassFactory *LPCLASSFACTORY;
__CRT_UUID_DECL(IClassFactory, 0x00000001, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46)

// The entry of an in-process server, exported as "DllGetClassObject".
typedef HRESULT(STDAPICALLTYPE *LPFNGETCLASSOBJECT)(REFCLSID, REFIID, LPVOID *);

// Supplies the last two arguments of a QueryInterface-style call from one pointer, so identifier
// and pointer type cannot disagree. Though pp appears twice, __uuidof does not evaluate it, so an
// argument with side effects runs once.
#define IID_PPV_ARGS(pp) __uuidof(**(pp)), reinterpret_cast<void **>(pp)
