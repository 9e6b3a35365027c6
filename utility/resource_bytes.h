// The raw bytes of a module's resources.
#pragma once

#include <windows.h>

namespace utility {

// The bytes of resource `name` of type `type` in `module`, with their count in `size`; null
// when the resource is missing or cannot be loaded.
const void* resource_bytes(HMODULE module, const wchar_t* name, const wchar_t* type, DWORD& size);

}  // namespace utility
