// Files made afresh beside a user's file (temporaries). Each is created exclusively, so that
// a link planted under its name is never followed and a FIFO never waited on, and it is read
// back or removed only while its name still holds the file made.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace utility {

// A file on its device.
struct file_identity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const file_identity&) const = default;
};

// A new file opened for writing: created exclusively (never through a link, never opening a
// FIFO or a device), mode 0666 less the umask. -1, with errno set, when `path` exists or
// cannot be made.
int create_exclusive_file(const std::filesystem::path& path);

// Writes all of `bytes` from the descriptor's offset; false, with `failure` the error number,
// when a write fails.
bool write_all(int descriptor, std::string_view bytes, int& failure);

// The trace line of a failed write: "<caller> - Cannot write '<path>': <reason of failure>".
void log_write_failure(const wchar_t* caller, const std::wstring& path, int failure);

// Makes `path` afresh holding `bytes`. A regular file of that name (a stale temporary) is
// removed first; anything else there (a link, a FIFO, a folder) refuses. Nothing, with a
// trace line naming `caller`, when the file cannot be made or written (a file made is removed).
std::optional<file_identity> write_fresh_file(const std::wstring& path, std::string_view bytes, const wchar_t* caller);

// The bytes of `path` while it is still the file `made`, opened without following a link or
// waiting on a FIFO; false when it is another file or cannot be read.
bool read_own_file(const std::wstring& path, const file_identity& made, std::string& bytes);

// Removes `path` when it still names the file `made`.
void remove_own_file(const std::wstring& path, const file_identity& made);

}  // namespace utility
