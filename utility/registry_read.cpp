#include "utility/registry_read.h"

#include <vector>

namespace utility {

std::wstring read_registry_text(HKEY hive, const std::wstring& sub_key, const std::wstring& value_name,
                                DWORD buffer_bytes) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(hive, sub_key.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
    // The byte count is a UTF-16 count: one element per two bytes, plus room for a terminator.
    std::vector<wchar_t> buffer(buffer_bytes / 2 + 1, L'\0');
    DWORD size = buffer_bytes;
    DWORD type = REG_NONE;
    LSTATUS status = RegQueryValueExW(key, value_name.empty() ? nullptr : value_name.c_str(), nullptr, &type,
                                      reinterpret_cast<LPBYTE>(buffer.data()), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type != REG_SZ) return {};
    return std::wstring(buffer.data());
}

}  // namespace utility
