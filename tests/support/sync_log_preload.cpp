// Preloaded into torvane-host by the tests (LD_PRELOAD): every fsync and fdatasync appends the
// path of what it syncs, a folder's ending in "/", as a line to the file TORVANE_SYNC_LOG
// names, and then syncs as the system's own does.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

using sync_function = int (*)(int);

void note(int descriptor)
{
    const char* log = std::getenv("TORVANE_SYNC_LOG");
    if (log == nullptr)
        return;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char line[4098];
    ssize_t length = ::readlink(link, line, sizeof line - 2);
    if (length < 0)
        length = 0;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode))
        line[length++] = '/';
    line[length++] = '\n';
    const int out = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (out < 0)
        return;
    if (::write(out, line, static_cast<std::size_t>(length)) < 0)
        std::perror(log);
    ::close(out);
}

sync_function system_function(const char* name)
{
    return reinterpret_cast<sync_function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int descriptor)
{
    note(descriptor);
    static const sync_function system_fsync = system_function("fsync");
    return system_fsync(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    note(descriptor);
    static const sync_function system_fdatasync = system_function("fdatasync");
    return system_fdatasync(descriptor);
}
