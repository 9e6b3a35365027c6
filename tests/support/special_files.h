// Files that are no regular file, in a folder of the test's own: what no writer may replace or
// write into.
#pragma once

#include <cstring>
#include <filesystem>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace torvane_test {

// In `folder`: a FIFO "fifo.json", with `socket` a bound socket "socket.json", the full device
// "full.json" (only root may make a device node; elsewhere none), and a symbolic link
// "<name>.link" to each. Empty when one cannot be made.
inline std::vector<std::filesystem::path> special_files(const std::filesystem::path& folder, bool socket)
{
    std::vector<std::filesystem::path> made = {folder / "fifo.json"};
    if (::mkfifo(made.back().c_str(), 0666) != 0)
        return {};
    if (socket) {
        made.push_back(folder / "socket.json");
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (made.back().string().size() >= sizeof address.sun_path)
            return {};
        std::strcpy(address.sun_path, made.back().c_str());
        const int bound = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool named = bound >= 0 && ::bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (bound >= 0)
            ::close(bound);  // the socket's name stays
        if (!named)
            return {};
    }
    if (::mknod((folder / "full.json").c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0)
        made.push_back(folder / "full.json");
    for (std::size_t i = 0, count = made.size(); i < count; ++i) {
        made.push_back(made[i].string() + ".link");
        std::filesystem::create_symlink(made[i], made.back());
    }
    return made;
}

}  // namespace torvane_test
