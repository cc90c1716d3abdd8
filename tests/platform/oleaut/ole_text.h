// Text helpers for tests that build both on our platform layer (OLECHAR is
// char16_t) and with the Windows SDK (OLECHAR is wchar_t).
#pragma once
#include <windows.h>
#include <oleauto.h>

#include <string>

#ifndef L16
#define L16(s) OLESTR(s)
#endif

using OleString = std::basic_string<OLECHAR>;

// The whole text of an automation string, embedded zeros included; a null
// string is the empty text.
inline OleString TextOf(BSTR s) { return s ? OleString(s, SysStringLen(s)) : OleString(); }

// Text for failure messages: ASCII as it is, anything else as \uXXXX.
std::string Printable(const OLECHAR *text, size_t length);
inline std::string Printable(const OleString &text) { return Printable(text.data(), text.size()); }
