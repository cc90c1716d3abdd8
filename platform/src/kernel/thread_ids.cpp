// The identifiers of the process and of the calling thread.
#include <windows.h>

#include <sys/syscall.h>
#include <unistd.h>

extern "C" DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

extern "C" DWORD GetCurrentThreadId() { return static_cast<DWORD>(syscall(SYS_gettid)); }
