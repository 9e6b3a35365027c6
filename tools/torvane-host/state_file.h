// What the driver last wrote to the post's state file, so that the same lines are not written
// again into the file they went into.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

class state_file {
public:
    // Whether `file` holds `bytes` as written last: the same path and bytes, and the file is
    // the one written then (device, inode, size and modification time as they were).
    bool unchanged(const std::filesystem::path& file, const std::string& bytes) const;
    // Notes that `bytes` were just written whole to `file`.
    void written(const std::filesystem::path& file, std::string bytes);

private:
    std::filesystem::path file_;
    std::string bytes_;
    std::optional<std::array<long long, 4>> as_written_;
};
