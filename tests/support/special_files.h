// Files that are no regular file, in a folder of the test's own: what no writer may replace or
// write into.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace torvane_test {

// In `folder`: a FIFO "fifo.json", the full device "full.json" (only root may make a device
// node; elsewhere none) and a symbolic link "<name>.link" to each; with `socket` also a bound
// socket "socket.json" with its link. A socket's name holds some 100 bytes, less than a folder
// of a deep build: the socket lies in a short folder of its own (in TMPDIR, or in /tmp where
// TMPDIR is too deep), removed with this, and only its link in `folder`. `made` is empty when the FIFO or the socket cannot be made;
// where no short folder can be had, the socket alone is left out and `skipped` says why.
class special_files {
public:
    special_files(const std::filesystem::path& folder, bool socket)
    {
        if (::mkfifo((folder / "fifo.json").c_str(), 0666) != 0)
            return;
        made.push_back(folder / "fifo.json");
        if (socket && !make_socket()) {
            made.clear();
            return;
        }
        if (::mknod((folder / "full.json").c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0)
            made.push_back(folder / "full.json");
        for (std::size_t i = 0, count = made.size(); i < count; ++i) {
            made.push_back(folder / (made[i].filename().string() + ".link"));
            std::filesystem::create_symlink(made[i], made.back());
        }
    }
    ~special_files()
    {
        std::error_code error;
        if (!short_folder_.empty())
            std::filesystem::remove_all(short_folder_, error);
    }
    special_files(const special_files&) = delete;
    special_files& operator=(const special_files&) = delete;

    std::vector<std::filesystem::path> made;
    std::string skipped;

private:
    // False when the socket cannot be bound in its short folder.
    bool make_socket()
    {
        // In the test's temp folder where the name fits, else in the system's.
        std::string folder = std::filesystem::temp_directory_path() / "torvane-socket-XXXXXX";
        if (folder.size() + sizeof "/socket.json" > sizeof(sockaddr_un{}.sun_path))
            folder = "/tmp/torvane-socket-XXXXXX";
        if (::mkdtemp(folder.data()) == nullptr) {
            skipped = "socket.json: no short folder for its name: " + folder + ": " + std::strerror(errno);
            return true;
        }
        short_folder_ = folder;
        const std::filesystem::path name = short_folder_ / "socket.json";
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, name.c_str());
        const int bound = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool named = bound >= 0 && ::bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (bound >= 0)
            ::close(bound);  // the socket's name stays
        if (named)
            made.push_back(name);
        return named;
    }

    std::filesystem::path short_folder_;
};

}  // namespace torvane_test
