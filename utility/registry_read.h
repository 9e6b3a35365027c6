// A string value read through a fixed-size buffer, as the registry readers do.
#pragma once

#include <windows.h>

#include <string>

namespace utility {

// The value under hive\sub_key, opened with query access, read into `buffer_bytes` bytes
// (UTF-16 byte count); empty when the key, the value or the buffer size does not serve.
std::wstring read_registry_text(HKEY hive, const std::wstring& sub_key, const std::wstring& value_name,
                                DWORD buffer_bytes);

}  // namespace utility
