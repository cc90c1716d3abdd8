// A module with neither an entry point nor resources. It uses the test
// module, so that a lookup in it could wrongly reach that module's exports.
#include <windows.h>

extern "C" int TestModuleAnswer();

QX_DLLEXPORT int PlainModuleAnswer() { return TestModuleAnswer() + 1; }
