#include "utility/whole_file.h"

#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/text.h"

#include <windows.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace utility {

namespace whole_file {

namespace fs = std::filesystem;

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

// The renamed entry reaches the disk with its folder.
void sync_folder(const fs::path& folder)
{
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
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
    fs::path temporary = target;
    temporary += ".writing";

    int failure = 0;
    bool written = false;
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        failure = errno;
    } else {
        written = whole_file::write_all(descriptor, bytes, failure);
        if (written && ::fsync(descriptor) != 0) {
            failure = errno;
            written = false;
        }
        if (::close(descriptor) != 0 && written) {
            failure = errno;
            written = false;
        }
    }
    if (written) {
        const fs::file_status old = fs::status(target, error);
        if (fs::exists(old))
            fs::permissions(temporary, old.permissions(), error);
        error.clear();
        fs::rename(temporary, target, error);
        if (error) {
            failure = error.value();
            written = false;
        }
    }
    if (!written) {
        if (descriptor >= 0)
            fs::remove(temporary, error);
        write_log(format(L"%s - Cannot write '%s': %s\n", std::wstring(caller), path,
                         string_to_wstring(std::generic_category().message(failure), CP_UTF8)));
        return false;
    }
    whole_file::sync_folder(target.parent_path());
    return true;
}

}  // namespace utility
