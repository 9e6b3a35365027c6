// Rebuilding the post file around a new probing section, with backups of the post.
#pragma once

#include <string>

struct PostFileInfo;

namespace probing {

// Writes `bytes` over the file at `path`; false when it cannot be opened or a write fails.
using post_file_writer = bool (*)(const std::wstring& path, const std::string& bytes);
// What writes the rebuilt post; tests swap it to make the write fail.
extern post_file_writer write_post_file;

// Replaces the first probing section of the post at files.post_path by the root element of
// the XML file `temporary_path` (written by pugixml, UTF-8), each of its lines of two or more
// characters as "#" and the line; the lines outside the section stay as they are, and every
// line ends with CR LF. Before the post is written, the untouched copy "<post_name>_original.txt"
// (made once) and the dated copy "<post_name>_backup_<dd_mm_yyyy>.txt" (replaced only by a newer
// post) are kept in `backup_folder`; an empty `backup_folder` (no shared directory) skips them
// with a trace line. The temporary file is deleted. False, with the post as it was, when a path
// is empty (nothing done), the temporary file holds no root start tag, a backup cannot be made,
// the local time cannot be read or the post cannot be written (the backups then stay).
bool replace_probing_section(const PostFileInfo& files, const std::wstring& temporary_path,
                             const std::wstring& backup_folder);

}  // namespace probing
