// GUIDs from texts.
#pragma once

#include <windows.h>

#include <string>

namespace utility {

// An empty text gives a new GUID; otherwise the text, braced when it does not start with
// "{", is parsed as "{8-4-4-4-12}" (a text that does not parse gives the zero GUID).
GUID guid_from_string(const std::wstring& text);
// The registry form "{8-4-4-4-12}": upper-case hex digits in braces, 38 characters.
std::wstring guid_to_string(const GUID& guid);

}  // namespace utility
