// The identifier of the accessible object interface, defined by its
// generated header once INITGUID is set.
#include <initguid.h>
#include <oleacc.h>
