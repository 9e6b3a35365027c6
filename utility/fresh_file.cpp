#include "utility/fresh_file.h"

#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/text.h"

#include <windows.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace utility {

void log_write_failure(const wchar_t* caller, const std::wstring& path, int failure)
{
    write_log(format(L"%s - Cannot write '%s': %s\n", std::wstring(caller), path,
                     string_to_wstring(host::write_failure_reason(failure), CP_UTF8)));
}

fresh_file::fresh_file(const std::wstring& path, std::string_view bytes, const wchar_t* caller) : path_(path)
{
    const std::filesystem::path file = file_system_path(path);
    struct stat status {};
    // A stale temporary goes; unlink removes a name, never what a link names.
    if (::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::unlink(file.c_str()) != 0 &&
        errno != ENOENT) {
        log_write_failure(caller, path, errno);
        return;
    }
    descriptor_ = create_exclusive_file(file, true);
    if (descriptor_ < 0) {
        log_write_failure(caller, path, errno);
        return;
    }
    if (int failure = 0; !write_all(descriptor_, bytes, failure)) {
        remove();
        ::close(descriptor_);
        descriptor_ = -1;
        log_write_failure(caller, path, failure);
    }
}

fresh_file::~fresh_file()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool fresh_file::read(std::string& bytes) const
{
    if (descriptor_ < 0)
        return false;
    bytes.clear();
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t read = ::pread(descriptor_, buffer, sizeof(buffer), at);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return read == 0;
        bytes.append(buffer, static_cast<std::size_t>(read));
        at += read;
    }
}

void fresh_file::remove() const
{
    struct stat own {}, named {};
    const std::filesystem::path file = file_system_path(path_);
    // While this descriptor is open, no other file on the device has its inode number.
    if (descriptor_ >= 0 && ::fstat(descriptor_, &own) == 0 && ::lstat(file.c_str(), &named) == 0 &&
        own.st_dev == named.st_dev && own.st_ino == named.st_ino)
        ::unlink(file.c_str());
}

}  // namespace utility
