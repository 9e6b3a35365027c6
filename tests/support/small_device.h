// A small file system of the test's own (a tmpfs mounted at a folder while the object lives;
// only root may mount one, so `mounted` is false elsewhere) that a filler file fills up to the
// room a test leaves free on it.
#pragma once

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace torvane_test {

class small_device {
public:
    // A device of `bytes` at `place` (made when missing).
    small_device(const std::filesystem::path& place, unsigned long bytes) : place_(place)
    {
        std::filesystem::create_directories(place_);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        mounted_ = ::mount("tmpfs", place_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~small_device()
    {
        if (mounted_)
            ::umount2(place_.c_str(), MNT_DETACH);
    }
    small_device(const small_device&) = delete;
    small_device& operator=(const small_device&) = delete;

    bool mounted() const { return mounted_; }

    // The room free on the device, in bytes.
    unsigned long long free_bytes() const
    {
        struct statvfs room {};
        return ::statvfs(place_.c_str(), &room) == 0 ? static_cast<unsigned long long>(room.f_bavail) * room.f_frsize
                                                     : 0;
    }

    // Fills the device with a filler file ("filler", replaced each time) until `bytes` are left
    // free; false when it cannot.
    bool leave_free(unsigned long long bytes) const
    {
        const std::filesystem::path filler = place_ / "filler";
        std::filesystem::remove(filler);
        const unsigned long long free = free_bytes();
        if (free < bytes)
            return false;
        const int descriptor = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (descriptor < 0)
            return false;
        const bool filled =
            free == bytes || ::fallocate(descriptor, 0, 0, static_cast<off_t>(free - bytes)) == 0;
        ::close(descriptor);
        return filled && free_bytes() == bytes;
    }

private:
    std::filesystem::path place_;
    bool mounted_ = false;
};

}  // namespace torvane_test
