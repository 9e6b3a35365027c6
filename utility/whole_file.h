// Files rewritten whole: the new bytes go to a temporary beside the file, are checked and
// renamed over it, so a reader meets either the old file or the new one, never a cut one.
#pragma once

#include <string>
#include <string_view>

#include <torvane/whole_file.h>

namespace utility {

// Whether the write waits for the disk (torvane/whole_file.h); docs/conventions.md, "Files",
// says which files are forced.
using host::disk_sync;

// The host's whole write of `bytes` to the file at `path` (torvane/whole_file.h: a temporary
// of its own renamed over the file, a link's file replaced, the in-place write where a rename
// would change the owner or part hard links), synced to the disk where `sync` is forced. False,
// with a trace line naming `caller`, when a step fails: the file at `path` then stays as it
// was, byte for byte, and the temporary is removed; only a failure part way through writing
// the file itself leaves it cut, its whole copy then kept with the new bytes (finished by the
// file's next read or write) and named in a second trace line.
bool write_whole_file(const std::wstring& path, std::string_view bytes, disk_sync sync, const wchar_t* caller);
// write_whole_file, forced to the disk, of a JSON file the one reader reads back
// (utility/text_file.h): new bytes it would refuse are not written, the trace line naming the
// reason and its byte (host::write_whole_json_file).
bool write_whole_json_file(const std::wstring& path, std::string_view bytes, const wchar_t* caller);
// The whole copy of the new bytes that a write in place cut part way left beside the file at
// `path` (torvane/whole_file.h); empty when there is none.
std::wstring cut_write_copy(const std::wstring& path);

}  // namespace utility
