/*
 * Finds, loads and locks a resource; the pointer returned refers to the loaded resource, not to a
 * copy.
 */
#include "utility/resource_bytes.h"

namespace utility {

const void* resource_bytes(HMODULE module, const wchar_t* name, const wchar_t* type, DWORD& size) {
    HRSRC resource = FindResourceW(module, name, type);
    if (!resource) return nullptr;
    HGLOBAL data = LoadResource(module, resource);
    if (!data) return nullptr;
    // Set only past both checks, so a null return leaves the caller's `size` untouched.
    size = SizeofResource(module, resource);
    return LockResource(data);
}

}  // namespace utility
