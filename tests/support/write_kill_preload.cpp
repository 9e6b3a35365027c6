// Preloaded into torvane-host by the tests (LD_PRELOAD): the first write into the file that
// TORVANE_KILL_WRITING names (the same file under any of its names) writes half its bytes and
// then kills the process with SIGKILL, which nothing holds, as a kill part way through writing
// that file would. Every other write is the system's own.
#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count)
{
    using write_function = ssize_t (*)(int, const void*, size_t);
    static const auto system_write = reinterpret_cast<write_function>(::dlsym(RTLD_NEXT, "write"));
    static const char* const target = std::getenv("TORVANE_KILL_WRITING");
    struct stat file {}, named {};
    if (target != nullptr && count > 1 && ::fstat(descriptor, &file) == 0 && S_ISREG(file.st_mode) &&
        ::stat(target, &named) == 0 && file.st_dev == named.st_dev && file.st_ino == named.st_ino) {
        system_write(descriptor, bytes, count / 2);
        ::kill(::getpid(), SIGKILL);
    }
    return system_write(descriptor, bytes, count);
}
