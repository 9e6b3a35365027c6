/*
 * Wraps the add-in library and keeps its exports reachable in two ways: through the resolver that
 * bind uses, and through a registration with the host under the add-in's file name. Both
 * constructors lead to register_exports, but a library that does not load stops before it, leaving
 * the resolver empty and the loader's message in load_error_. The destructor undoes only what was
 * set up.
 */
#include "addin.h"

#include "utf8_out.h"

#include <torvane/addin_registry.h>
#include <win32_standin.h>

#include <climits>
#include <unistd.h>

namespace {
// The file name the add-in's operation records carry.
const wchar_t* const addin_file_name = L"TorvaneProbing.dll";
}  // namespace

loaded_addin::loaded_addin(const std::filesystem::path& file) : module_(LoadLibraryW(wide_path(file).c_str()))
{
    if (!module_) {
        load_error_ = win32::library_load_error();
        if (const std::string named = file.string() + ": "; load_error_.starts_with(named))
            load_error_.erase(0, named.size());
        return;
    }
    register_exports([module = module_](const std::string& name) {
        return reinterpret_cast<void*>(GetProcAddress(module, name.c_str()));
    });
}

loaded_addin::loaded_addin(resolver resolve) { register_exports(std::move(resolve)); }

void loaded_addin::register_exports(resolver resolve)
{
    // The parameter is moved from here, so the test and the lambda's copy below read resolve_.
    resolve_ = std::move(resolve);
    if (resolve_)
        host::register_addin(addin_file_name, [resolve = resolve_](const std::string& name) {
            return reinterpret_cast<host::addin_entry>(resolve(name));
        });
}

loaded_addin::~loaded_addin()
{
    // Unregistering comes before FreeLibrary, so the host keeps no entry that resolves into an
    // unloaded module.
    if (resolve_)
        host::unregister_addin(addin_file_name);
    if (module_)
        FreeLibrary(module_);
}

std::filesystem::path default_addin_path()
{
    char self[PATH_MAX] = {};
    // readlink adds no terminator, so the path is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    const std::filesystem::path folder =
        length > 0 ? std::filesystem::path(std::string(self, static_cast<std::size_t>(length))).parent_path()
                   : std::filesystem::current_path();
    return folder / "libTorvaneProbing.so";
}
