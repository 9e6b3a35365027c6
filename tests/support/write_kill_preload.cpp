// Preloaded into torvane-host by the tests (LD_PRELOAD): the first write into the file that
// TORVANE_KILL_WRITING names (the same file under any of its names) writes half its bytes and
// then kills the process with SIGKILL, which nothing holds, as a kill part way through writing
// that file would; every write into the file that TORVANE_FAIL_WRITING names writes half its
// bytes and then fails with EIO, as a device failing part way would. Every other write is the
// system's own.
#include <dlfcn.h>
#include <errno.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// The regular file open at `descriptor` is the one `named` names.
bool writes_into(int descriptor, const char* named)
{
    struct stat file {}, target {};
    return named != nullptr && ::fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode) &&
           ::stat(named, &target) == 0 && file.st_dev == target.st_dev && file.st_ino == target.st_ino;
}

}  // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count)
{
    using write_function = ssize_t (*)(int, const void*, size_t);
    static const auto system_write = reinterpret_cast<write_function>(::dlsym(RTLD_NEXT, "write"));
    static const char* const killed = std::getenv("TORVANE_KILL_WRITING");
    static const char* const failing = std::getenv("TORVANE_FAIL_WRITING");
    if (count > 1 && writes_into(descriptor, killed)) {
        system_write(descriptor, bytes, count / 2);
        ::kill(::getpid(), SIGKILL);
    }
    if (count > 1 && writes_into(descriptor, failing)) {
        system_write(descriptor, bytes, count / 2);
        errno = EIO;
        return -1;
    }
    return system_write(descriptor, bytes, count);
}
