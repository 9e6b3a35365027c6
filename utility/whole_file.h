// Files rewritten whole: the new bytes go to a temporary beside the file, are synced and
// renamed over it, so a reader meets either the old file or the new one, never a cut one.
#pragma once

#include <string>
#include <string_view>

namespace utility {

// Writes `bytes` to a temporary of this write's own, "<path>.writing-<process>-<count>"
// (created exclusively: two writers never share one, and the last rename wins whole), syncs
// it, gives it the old file's permissions and renames it over `path` (over the file a
// symbolic link names, when `path` is one). A file the user may not write is refused. Where
// the rename would change the file's owner or group or part it from its other hard links,
// the finished bytes are written into the file itself instead, under an exclusive lock
// (refused while another writer holds it). False, with a trace line naming `caller`, when a
// step fails: the file at `path` then stays as it was, byte for byte, and the temporary is
// removed; only a failure part way through writing the file itself leaves it cut, the
// temporary then kept with the new bytes and named in a second trace line. Temporaries of
// `path` whose process is gone (a write killed part way) are removed first.
bool write_whole_file(const std::wstring& path, std::string_view bytes, const wchar_t* caller);

}  // namespace utility
