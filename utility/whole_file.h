// Files rewritten whole: the new bytes go to a temporary beside the file, are synced and
// renamed over it, so a reader meets either the old file or the new one, never a cut one.
#pragma once

#include <string>
#include <string_view>

namespace utility {

// Writes `bytes` to "<path>.writing", syncs it, gives it the old file's permissions and
// renames it over `path` (over the file a symbolic link names, when `path` is one). False,
// with a trace line naming `caller`, when a step fails: the file at `path` then stays as it
// was, byte for byte, and the temporary is removed.
bool write_whole_file(const std::wstring& path, std::string_view bytes, const wchar_t* caller);

}  // namespace utility
