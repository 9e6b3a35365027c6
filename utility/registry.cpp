/*
 * Fixes the hive and the 1,023-byte limit; read_registry_text opens, checks and closes.
 */
#include "utility/registry.h"

#include "utility/registry_read.h"

#include <windows.h>

namespace utility {

std::wstring registry_string(const std::wstring& sub_key, const std::wstring& value_name) {
    return read_registry_text(HKEY_LOCAL_MACHINE, sub_key, value_name, 1023);
}

}  // namespace utility
