// Preloaded into torvane-host by the tests (LD_PRELOAD): every fsync and fdatasync appends the
// path of what it syncs, a folder's ending in "/", as a line to the file TORVANE_SYNC_LOG
// names, and then syncs as the system's own does.
#include "support/sync_interposer.h"

#include <fcntl.h>

#include <cstdio>
#include <cstdlib>

void torvane_test::note_sync(int descriptor)
{
    const char* log = std::getenv("TORVANE_SYNC_LOG");
    if (log == nullptr)
        return;
    const std::string line = descriptor_path(descriptor) + "\n";
    const int out = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (out < 0)
        return;
    if (::write(out, line.data(), line.size()) < 0)
        std::perror(log);
    ::close(out);
}
