/*
 * Keeps the path, the bytes and a stat record of the last write and compares all three later, so a
 * file replaced or edited since then does not pass for the one written.
 */
#include "state_file.h"

#include <sys/stat.h>

namespace {

// The file as it lies: device, inode, size and modification time; nothing when there is none.
std::optional<std::array<long long, 4>> file_now(const std::filesystem::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return std::array<long long, 4>{static_cast<long long>(status.st_dev), static_cast<long long>(status.st_ino),
                                    static_cast<long long>(status.st_size),
                                    status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

}  // namespace

bool state_file::unchanged(const std::filesystem::path& file, const std::string& bytes) const
{
    // as_written_ comes first: it is empty before the first write or after a failed stat, and
    // without this test a missing file would match it, nothing equal to nothing.
    return as_written_ && file == file_ && bytes == bytes_ && file_now(file) == as_written_;
}

void state_file::written(const std::filesystem::path& file, std::string bytes)
{
    file_ = file;
    bytes_ = std::move(bytes);
    as_written_ = file_now(file);
}
