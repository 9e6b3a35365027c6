#include "utility/file_lock.h"

#include "utility/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace utility {

file_lock::file_lock(const std::wstring& path, bool wait)
{
    const int descriptor = ::open(file_system_path(path).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return;
    int locked = 0;
    do
        locked = ::flock(descriptor, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        descriptor_ = descriptor;
        return;
    }
    held_elsewhere_ = errno == EWOULDBLOCK;
    ::close(descriptor);
}

file_lock::~file_lock()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

file_lock::file_lock(file_lock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), held_elsewhere_(std::exchange(other.held_elsewhere_, false))
{
}

file_lock& file_lock::operator=(file_lock&& other) noexcept
{
    if (this != &other) {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        held_elsewhere_ = std::exchange(other.held_elsewhere_, false);
    }
    return *this;
}

}  // namespace utility
