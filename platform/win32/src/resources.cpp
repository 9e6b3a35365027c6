// Resource store: (module, type, id or name) -> bytes compiled into a library.
#include "internal.h"

#include <win32_standin.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <variant>

namespace {

// A type or name: a number, or a text kept upper-case so that names compare without case.
using resource_key = std::variant<UINT, std::wstring>;

// Holds only the address of the bytes, which are never copied or freed here, so they must stay
// alive as long as the entry is stored. The size counts bytes, not characters.
struct resource_entry {
    const void* data;
    std::size_t size;
};

std::mutex mutex;
// Guarded by the mutex above. Handles given out by FindResourceW point at the values in this map,
// whose nodes do not move when other entries are added.
std::map<std::tuple<HMODULE, resource_key, resource_key>, resource_entry> store;

// "#123" names the number 123, as on the real platform.
resource_key key_of_text(const wchar_t* text) {
    std::wstring value(text);
    // A lone "#" or a mix such as "#12a" stays a text. "#123" becomes the number 123 and so
    // matches an entry registered under id 123.
    if (value.size() > 1 && value[0] == L'#' &&
        std::all_of(value.begin() + 1, value.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return static_cast<UINT>(std::stoul(value.substr(1)));
    return win32::detail::upper_ascii(std::move(value));
}

resource_key key_of(LPCWSTR text_or_id) {
    // A small integer can travel in the pointer argument itself, so this test must come before the
    // text is read.
    if (IS_INTRESOURCE(text_or_id)) return static_cast<UINT>(reinterpret_cast<ULONG_PTR>(text_or_id));
    return key_of_text(text_or_id);
}

// The caller must hold the mutex. The pointer stays valid until the entry is erased.
const resource_entry* find(HMODULE module, const resource_key& type, const resource_key& name) {
    auto found = store.find({module, type, name});
    return found == store.end() ? nullptr : &found->second;
}

}  // namespace

namespace win32 {

void register_resources(HMODULE module, const resource_blob* resources, std::size_t count) {
    std::lock_guard lock(mutex);
    for (std::size_t i = 0; i < count; ++i) {
        const resource_blob& blob = resources[i];
        if (!blob.type) continue;
        // A name wins over the id; the id counts only when there is no name.
        resource_key name = blob.name ? key_of_text(blob.name) : resource_key(blob.id);
        // Registering the same key again replaces the data in place, so a handle found earlier
        // then shows the new bytes.
        store.insert_or_assign({module, key_of_text(blob.type), std::move(name)}, resource_entry{blob.data, blob.size});
    }
}

namespace detail {

// Handles found in this module dangle afterwards, because they point into the erased entries.
void drop_resources(HMODULE module) {
    std::lock_guard lock(mutex);
    std::erase_if(store, [module](const auto& item) { return std::get<0>(item.first) == module; });
}

}  // namespace detail
}  // namespace win32

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    if (!module || !name || !type) return nullptr;
    std::lock_guard lock(mutex);
    auto* entry = find(module, key_of(type), key_of(name));
    // The handle is the address of the stored entry. LoadResource and SizeofResource cast it back,
    // so they take nothing but a handle made here.
    return reinterpret_cast<HRSRC>(const_cast<resource_entry*>(entry));
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    if (!resource) return nullptr;
    return const_cast<void*>(reinterpret_cast<const resource_entry*>(resource)->data);
}

LPVOID LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE module, HRSRC resource) {
    if (!resource) return 0;
    return static_cast<DWORD>(reinterpret_cast<const resource_entry*>(resource)->size);
}

int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    std::lock_guard lock(mutex);
    const resource_entry* entry = find(module, resource_key(UINT{6}), resource_key(id));
    std::size_t length = entry ? entry->size / sizeof(wchar_t) : 0;
    // One place is kept for the terminator: a text of 8 characters with size 5 gives min(8, 4) = 4
    // copied and 4 returned. A missing entry gives an empty string and 0.
    length = std::min(length, static_cast<std::size_t>(size - 1));
    if (length) std::copy_n(static_cast<const wchar_t*>(entry->data), length, buffer);
    buffer[length] = L'\0';
    return static_cast<int>(length);
}
