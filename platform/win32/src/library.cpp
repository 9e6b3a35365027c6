// Libraries: LoadLibraryW / GetProcAddress / FreeLibrary over dlopen, and module handles.
#include "internal.h"

#include <win32_standin.h>

#include <dlfcn.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace {

struct module_record {
    std::wstring path;
    void* dl = nullptr;  // null for modules made with create_module
    win32::entry_point entry = nullptr;
    int loads = 1;
    bool detaching = false;
};

struct announcement {
    bool made = false;
    win32::entry_point entry = nullptr;
    const win32::resource_blob* resources = nullptr;
    std::size_t count = 0;
};

std::mutex mutex;
std::map<HMODULE, module_record> modules;
ULONG_PTR last_handle = 0x10000;
announcement pending;
thread_local std::string load_error;

HMODULE new_handle() {
    last_handle += 0x10;
    return reinterpret_cast<HMODULE>(last_handle);
}

HMODULE add_module(module_record record) {
    std::lock_guard lock(mutex);
    HMODULE handle = new_handle();
    modules.emplace(handle, std::move(record));
    return handle;
}

void drop_module(HMODULE handle) {
    win32::detail::drop_resources(handle);
    std::lock_guard lock(mutex);
    modules.erase(handle);
}

// A second load of a file already loaded shares its module (its initialisers do not run again).
HMODULE already_loaded(void* dl) {
    std::lock_guard lock(mutex);
    for (auto& [handle, record] : modules)
        if (record.dl == dl && !record.detaching) {
            ++record.loads;
            return handle;
        }
    return nullptr;
}

}  // namespace

namespace win32 {

void announce_module(entry_point entry, const resource_blob* resources, std::size_t count) {
    std::lock_guard lock(mutex);
    pending = {true, entry, resources, count};
}

HMODULE create_module(const std::wstring& name) { return add_module({name}); }

std::string library_load_error() { return load_error; }

void release_module(HMODULE module) {
    {
        std::lock_guard lock(mutex);
        auto found = modules.find(module);
        if (found == modules.end() || found->second.dl) return;
    }
    drop_module(module);
}

}  // namespace win32

HMODULE LoadLibraryW(LPCWSTR file) {
    load_error.clear();
    if (!file || !*file) {
        load_error = "no file named";
        return nullptr;
    }
    {
        std::lock_guard lock(mutex);
        pending = {};
    }
    void* dl = dlopen(win32::detail::to_utf8(file).c_str(), RTLD_NOW | RTLD_LOCAL);
    announcement made;
    {
        std::lock_guard lock(mutex);
        made = pending;
        pending = {};
    }
    if (!dl) {
        const char* why = dlerror();
        load_error = why ? why : "the loader gave no reason";
        return nullptr;
    }
    if (!made.made) {
        if (HMODULE shared = already_loaded(dl)) return shared;
    }
    HMODULE handle = add_module({file, dl, made.entry});
    win32::register_resources(handle, made.resources, made.count);
    if (made.entry && !made.entry(handle, DLL_PROCESS_ATTACH, nullptr)) {
        drop_module(handle);
        dlclose(dl);
        load_error = "its entry point refused to attach";
        return nullptr;
    }
    return handle;
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
    if (!name) return nullptr;
    void* dl = nullptr;
    {
        std::lock_guard lock(mutex);
        auto found = modules.find(module);
        if (found == modules.end() || !found->second.dl) return nullptr;
        dl = found->second.dl;
    }
    return reinterpret_cast<FARPROC>(dlsym(dl, name));
}

BOOL FreeLibrary(HMODULE module) {
    void* dl = nullptr;
    win32::entry_point entry = nullptr;
    {
        std::lock_guard lock(mutex);
        auto found = modules.find(module);
        if (found == modules.end() || !found->second.dl) return FALSE;
        module_record& record = found->second;
        if (record.detaching) return TRUE;
        dl = record.dl;
        if (--record.loads > 0) {
            dlclose(dl);
            return TRUE;
        }
        record.detaching = true;
        entry = record.entry;
    }
    if (entry) entry(module, DLL_PROCESS_DETACH, nullptr);
    drop_module(module);
    dlclose(dl);
    return TRUE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
    std::wstring path;
    if (!module) {
        char exe[4096];
        ssize_t length = readlink("/proc/self/exe", exe, sizeof exe);
        if (length <= 0) return 0;
        path = win32::detail::from_utf8(std::string(exe, static_cast<std::size_t>(length)));
    } else {
        std::lock_guard lock(mutex);
        auto found = modules.find(module);
        if (found == modules.end()) return 0;
        path = found->second.path;
    }
    if (!buffer || size == 0) return 0;
    if (path.size() >= size) {
        path.copy(buffer, size - 1);
        buffer[size - 1] = L'\0';
        return size;
    }
    path.copy(buffer, path.size());
    buffer[path.size()] = L'\0';
    return static_cast<DWORD>(path.size());
}
