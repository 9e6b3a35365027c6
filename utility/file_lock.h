// An exclusive lock on a lock file, held while the object lives.
#pragma once

#include <string>

namespace utility {

// flock on `path`, the file made when missing: the system drops the lock with the process that
// held it, so a holder that dies leaves none behind. A lock file that cannot be made or opened
// gives no lock, and says so apart from one another process holds.
class file_lock {
public:
    file_lock() = default;
    // Waits for another holder when `wait` is set; otherwise gives up at once.
    file_lock(const std::wstring& path, bool wait);
    ~file_lock();
    file_lock(file_lock&& other) noexcept;
    file_lock& operator=(file_lock&& other) noexcept;
    file_lock(const file_lock&) = delete;
    file_lock& operator=(const file_lock&) = delete;

    bool held() const { return descriptor_ >= 0; }
    // Not held because another holds the lock (only without waiting).
    bool held_elsewhere() const { return held_elsewhere_; }

private:
    int descriptor_ = -1;
    bool held_elsewhere_ = false;
};

}  // namespace utility
