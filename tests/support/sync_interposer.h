// The process's own fsync and fdatasync, for tests that see what is synced to the disk: each
// hands its descriptor to torvane_test::note_sync, which the one file of a binary or library
// that includes this header defines, and then syncs as the system's own does.
#pragma once

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace torvane_test {

void note_sync(int descriptor);

// The path the descriptor names, a folder's ending in "/".
inline std::string descriptor_path(int descriptor)
{
    char path[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path);
    std::string named(path, length > 0 ? static_cast<std::size_t>(length) : 0);
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode))
        named += '/';
    return named;
}

using sync_function = int (*)(int);

inline sync_function system_sync(const char* name)
{
    return reinterpret_cast<sync_function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace torvane_test

extern "C" int fsync(int descriptor)
{
    torvane_test::note_sync(descriptor);
    static const torvane_test::sync_function system_fsync = torvane_test::system_sync("fsync");
    return system_fsync(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    torvane_test::note_sync(descriptor);
    static const torvane_test::sync_function system_fdatasync = torvane_test::system_sync("fdatasync");
    return system_fdatasync(descriptor);
}
