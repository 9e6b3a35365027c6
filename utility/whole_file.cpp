#include "utility/whole_file.h"

#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/fresh_file.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace utility {

namespace whole_file {

namespace fs = std::filesystem;

// Tries before a write gives up on finding a free temporary name.
constexpr int temporary_name_tries = 100;

// The renamed entry reaches the disk with its folder.
void sync_folder(const fs::path& folder)
{
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// A temporary of this write's own beside `target`: "<target>.writing-<process>-<count>",
// created exclusively. -1, with errno set, when none can be made.
int create_temporary(const fs::path& target, fs::path& temporary)
{
    static std::atomic<unsigned> count{0};
    for (int tries = 0; tries < temporary_name_tries; ++tries) {
        temporary = target;
        temporary += ".writing-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
        const int descriptor = create_exclusive_file(temporary);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

bool sync_and_close(int descriptor, bool written, int& failure)
{
    if (written && ::fsync(descriptor) != 0) {
        failure = errno;
        written = false;
    }
    if (::close(descriptor) != 0 && written) {
        failure = errno;
        written = false;
    }
    return written;
}

// Writes `bytes` into the file `target` itself, which must still be the file `old` names,
// under an exclusive lock that another writer may not hold. `started` tells whether a byte of
// the file may have changed.
bool write_in_place(const fs::path& target, const struct stat& old, std::string_view bytes, int& failure,
                    bool& started)
{
    started = false;
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        failure = errno;
        return false;
    }
    struct stat now {};
    bool written = ::fstat(descriptor, &now) == 0;
    if (!written)
        failure = errno;
    else if (!S_ISREG(now.st_mode) || now.st_dev != old.st_dev || now.st_ino != old.st_ino) {
        failure = EAGAIN;  // replaced since it was looked at
        written = false;
    } else if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        failure = errno;
        written = false;
    }
    if (written) {
        started = true;
        written = write_all(descriptor, bytes, failure);
        if (written && ::ftruncate(descriptor, static_cast<off_t>(bytes.size())) != 0) {
            failure = errno;
            written = false;
        }
    }
    return sync_and_close(descriptor, written, failure);
}

}  // namespace whole_file

bool write_whole_file(const std::wstring& path, std::string_view bytes, const wchar_t* caller)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target = file_system_path(path);
    if (fs::is_symlink(target, error))
        if (fs::path resolved = fs::canonical(target, error); !error)
            target = resolved;

    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    // The user must be able to write the file itself, as an in-place write would need.
    if (existed && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        log_write_failure(caller, path, errno);
        return false;
    }

    int failure = 0;
    fs::path temporary;
    const int descriptor = whole_file::create_temporary(target, temporary);
    if (descriptor < 0) {
        log_write_failure(caller, path, errno);
        return false;
    }
    bool written = write_all(descriptor, bytes, failure);
    struct stat made {};
    if (written && existed && ::fchmod(descriptor, old.st_mode & 07777) != 0) {
        failure = errno;
        written = false;
    }
    if (written && ::fstat(descriptor, &made) != 0) {
        failure = errno;
        written = false;
    }
    written = whole_file::sync_and_close(descriptor, written, failure);

    // A rename would give the file a new owner or group, or part it from its other names.
    const bool in_place = existed && (old.st_nlink > 1 || old.st_uid != made.st_uid || old.st_gid != made.st_gid);
    bool started = false;
    if (written && in_place) {
        written = whole_file::write_in_place(target, old, bytes, failure, started);
    } else if (written) {
        fs::rename(temporary, target, error);
        if (error) {
            failure = error.value();
            written = false;
        }
    }
    if (!written) {
        log_write_failure(caller, path, failure);
        // A file cut part way keeps the whole new bytes beside it.
        if (started)
            write_log(format(L"%s - The new bytes stay in '%s'\n", std::wstring(caller), path_text(temporary)));
        else
            fs::remove(temporary, error);
        return false;
    }
    if (in_place)
        fs::remove(temporary, error);
    whole_file::sync_folder(target.parent_path());
    return true;
}

}  // namespace utility
