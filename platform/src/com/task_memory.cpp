// Task memory: the blocks one party allocates and another frees, such as
// the copy of a record that VariantCopy makes.
#include <oleauto.h>

#include <cstdlib>

extern "C" LPVOID CoTaskMemAlloc(SIZE_T cb) { return std::malloc(cb ? cb : 1); }

extern "C" void CoTaskMemFree(LPVOID pv) { std::free(pv); }
