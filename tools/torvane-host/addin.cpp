#include "addin.h"

#include <climits>
#include <unistd.h>

loaded_addin::loaded_addin(const std::filesystem::path& file) : module_(LoadLibraryW(file.wstring().c_str())) {}

loaded_addin::~loaded_addin()
{
    if (module_)
        FreeLibrary(module_);
}

std::filesystem::path default_addin_path()
{
    char self[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    const std::filesystem::path folder =
        length > 0 ? std::filesystem::path(std::string(self, static_cast<std::size_t>(length))).parent_path()
                   : std::filesystem::current_path();
    return folder / "libTorvaneProbing.so";
}
