#include "utility/fresh_file.h"

#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/text.h"

#include <windows.h>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace utility {

namespace fresh_file {

file_identity identity_of(const struct stat& status)
{
    return {static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino)};
}

// Opens `path` for reading without following a link or waiting on a FIFO; -1 unless it is
// the regular file `made`.
int open_own_file(const std::filesystem::path& path, const file_identity& made)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || !(identity_of(status) == made)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace fresh_file

int create_exclusive_file(const std::filesystem::path& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
}

bool write_all(int descriptor, std::string_view bytes, int& failure)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            failure = written < 0 ? errno : EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void log_write_failure(const wchar_t* caller, const std::wstring& path, int failure)
{
    write_log(format(L"%s - Cannot write '%s': %s\n", std::wstring(caller), path,
                     string_to_wstring(std::generic_category().message(failure), CP_UTF8)));
}

std::optional<file_identity> write_fresh_file(const std::wstring& path, std::string_view bytes, const wchar_t* caller)
{
    const std::filesystem::path file = file_system_path(path);
    struct stat status {};
    // A stale temporary goes; unlink removes a name, never what a link names.
    if (::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::unlink(file.c_str()) != 0 &&
        errno != ENOENT) {
        log_write_failure(caller, path, errno);
        return std::nullopt;
    }
    const int descriptor = create_exclusive_file(file);
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        log_write_failure(caller, path, errno);
        if (descriptor >= 0)
            ::close(descriptor);
        return std::nullopt;
    }
    const file_identity made = fresh_file::identity_of(status);
    int failure = 0;
    bool written = write_all(descriptor, bytes, failure);
    if (::close(descriptor) != 0 && written) {
        failure = errno;
        written = false;
    }
    if (!written) {
        remove_own_file(path, made);
        log_write_failure(caller, path, failure);
        return std::nullopt;
    }
    return made;
}

bool read_own_file(const std::wstring& path, const file_identity& made, std::string& bytes)
{
    const int descriptor = fresh_file::open_own_file(file_system_path(path), made);
    if (descriptor < 0)
        return false;
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t read = ::read(descriptor, buffer, sizeof(buffer));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0) {
            ::close(descriptor);
            return read == 0;
        }
        bytes.append(buffer, static_cast<std::size_t>(read));
    }
}

void remove_own_file(const std::wstring& path, const file_identity& made)
{
    const std::filesystem::path file = file_system_path(path);
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && fresh_file::identity_of(status) == made)
        ::unlink(file.c_str());
}

}  // namespace utility
