// Helpers shared by the Win32 stand-in's sources; not part of its interface.
#pragma once

#include <windows.h>

#include <string>

namespace win32::detail {

// UTF-8 <-> wide text (one code point per wchar_t); invalid input becomes U+FFFD.
std::string to_utf8(const std::wstring& text);
std::wstring from_utf8(const std::string& text);

// ASCII upper-casing, used for names that compare without case.
std::wstring upper_ascii(std::wstring text);

// Drops every resource registered under `module`.
void drop_resources(HMODULE module);

// Text of a nullable wide pointer.
inline std::wstring text_or_empty(LPCWSTR text) { return text ? std::wstring(text) : std::wstring(); }

}  // namespace win32::detail
