// Compares what a type library and the generated C++ header say about an
// interface with the host's layout; each difference is one line of text.
#pragma once
#include <string>
#include <vector>

#include "interface_layouts.h"
#include "type_library_view.h"

std::vector<std::string> LayoutMismatches(const TypeLibInterface &actual, const InterfaceLayout &expected);

std::string Narrow(const qx::com::WString &text);
qx::com::WString Widen(const char *text);
std::string GuidText(REFGUID guid);
