// Registry reads under HKEY_LOCAL_MACHINE.
#pragma once

#include <string>

namespace utility {

// The string value under HKEY_LOCAL_MACHINE\sub_key, read into a 1,023-byte buffer: empty
// when the key or value cannot be read, and for values of 511 characters or more.
std::wstring registry_string(const std::wstring& sub_key, const std::wstring& value_name);

}  // namespace utility
