// The process environment of the Windows API as the SDK declares it:
// modules, the last error, environment variables, the command line, local
// memory, lower-casing and the tick count.
#pragma once
#include "qxwin/base.h"

#include <string>

// What a module writes before a function that it exports under its plain
// name, as GetProcAddress looks it up.
#define QX_DLLEXPORT extern "C" __attribute__((visibility("default")))

#define INFINITE 0xFFFFFFFF

// ---- modules -------------------------------------------------------------

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

typedef INT_PTR(WINAPI *FARPROC)();

extern "C" {
HMODULE LoadLibraryW(LPCWSTR lpLibFileName);
BOOL FreeLibrary(HMODULE hLibModule);
FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
HMODULE GetModuleHandleW(LPCWSTR lpModuleName);
DWORD GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize);

// ---- files -----------------------------------------------------------------

#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_NORMAL 0x00000080

DWORD GetFileAttributesW(LPCWSTR lpFileName);

// ---- errors and environment ----------------------------------------------

DWORD GetLastError();
void SetLastError(DWORD dwErrCode);
DWORD GetEnvironmentVariableW(LPCWSTR lpName, LPWSTR lpBuffer, DWORD nSize);
BOOL SetEnvironmentVariableW(LPCWSTR lpName, LPCWSTR lpValue);

// ---- command line and local memory ----------------------------------------

LPWSTR GetCommandLineW();
LPWSTR *CommandLineToArgvW(LPCWSTR lpCmdLine, int *pNumArgs);
}

typedef HANDLE HLOCAL;
typedef DWORD LCID;
#define LMEM_FIXED 0x0000
#define LMEM_ZEROINIT 0x0040
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)

extern "C" {
HLOCAL LocalAlloc(UINT uFlags, SIZE_T uBytes);
HLOCAL LocalFree(HLOCAL hMem);

// ---- text ------------------------------------------------------------------

LPWSTR CharLowerW(LPWSTR lpsz);
DWORD CharLowerBuffW(LPWSTR lpsz, DWORD cchLength);
int LCMapStringW(LCID Locale, DWORD dwMapFlags, LPCWSTR lpSrcStr, int cchSrc, LPWSTR lpDestStr, int cchDest);
}
#define LCMAP_LOWERCASE 0x00000100
#define LCMAP_UPPERCASE 0x00000200
#define LOCALE_USER_DEFAULT 0x400
#define LOCALE_SYSTEM_DEFAULT 0x800
#define LOCALE_INVARIANT 0x7F

// ---- process and thread ----------------------------------------------------

extern "C" {
DWORD GetCurrentProcessId();
DWORD GetCurrentThreadId();
}

// ---- time ------------------------------------------------------------------

extern "C" {
DWORD GetTickCount();
ULONGLONG GetTickCount64();
void Sleep(DWORD dwMilliseconds);
}

// ---- what a host sets up (no Windows counterpart) ---------------------------

namespace qx::platform {
// The command line that GetCommandLineW answers from now on, as the process
// that started this one would have passed it.
void SetCommandLine(const char16_t *commandLine);
// Lets a drive letter other than Z: stand for a POSIX folder, so that a host
// or a test can lay out an installation under C:\...; an empty folder
// removes the mapping.
void MapDrive(char16_t letter, const std::string &posixFolder);
}  // namespace qx::platform
