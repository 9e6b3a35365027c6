// Files made afresh beside a user's file (temporaries). Each is created exclusively, so that
// a link planted under its name is never followed and a FIFO never waited on; it is read back
// through the writer's own descriptor, and removed only while its name still holds it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <torvane/whole_file.h>

namespace utility {

// Exclusive creation and whole writes of a descriptor (torvane/whole_file.h).
using host::create_exclusive_file;
using host::write_all;

// The trace line of a failed write: "<caller> - Cannot write '<path>': <reason of failure>".
void log_write_failure(const wchar_t* caller, const std::wstring& path, int failure);

// A file made afresh at `path` holding `bytes`, kept open while the object lives (so that no
// other file can take its place on the device). A regular file of that name (a stale temporary)
// is removed first; anything else there (a link, a FIFO, a folder) refuses. When the file
// cannot be made or written, `made()` is false after a trace line naming `caller` (a file made
// is removed).
class fresh_file {
public:
    fresh_file(const std::wstring& path, std::string_view bytes, const wchar_t* caller);
    ~fresh_file();
    fresh_file(const fresh_file&) = delete;
    fresh_file& operator=(const fresh_file&) = delete;

    bool made() const { return descriptor_ >= 0; }
    const std::wstring& path() const { return path_; }
    // The file's bytes, read through this writer's own descriptor whatever its name now holds;
    // false when nothing was made or a read fails.
    bool read(std::string& bytes) const;
    // Removes the name when it still holds the file made.
    void remove() const;

private:
    std::wstring path_;
    int descriptor_ = -1;
};

}  // namespace utility
