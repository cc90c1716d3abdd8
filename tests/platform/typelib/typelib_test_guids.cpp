// Defines the identifiers of the test library, once for the program.
#include <initguid.h>

#include "typelib_test.h"
