// Rebuilding the post file around a new probing section, with backups of the post.
#pragma once

#include "utility/fresh_file.h"

#include <string>

struct PostFileInfo;

namespace probing {

// Replaces the file at `path` whole by `bytes` (utility::write_whole_file); false, with the
// file as it was, when it cannot be written.
using post_file_writer = bool (*)(const std::wstring& path, const std::string& bytes);
// What writes the rebuilt post; tests swap it to make the write fail.
extern post_file_writer write_post_file;

// Replaces the first probing section of the post at files.post_path by the root element of
// the XML file `temporary` (written by pugixml, UTF-8; read through the writer's own
// descriptor, so a writer never posts another writer's section), each of its lines of two or
// more characters as "#" and the line. Every byte outside the section stays as it is, line endings
// included; the new lines end as the post's section start line ends (else as its first line
// that ends, else with CR LF), the last one without an ending when the post ended on its end line. Before the post is written, the untouched copy "<post_name>_original.txt"
// (made once) and the dated copy "<post_name>_backup_<dd_mm_yyyy>.txt" (replaced only by a newer
// post) are kept in `backup_folder`; an empty `backup_folder` (no shared directory) skips them
// with a trace line. The temporary file is deleted (while its name still holds it). False, with
// the post as it was, when a path is empty (nothing done), the temporary file cannot be read
// or holds no root start tag, a backup cannot be made, the local time cannot be read or the post cannot be written (the
// backups then stay).
bool replace_probing_section(const PostFileInfo& files, const utility::fresh_file& temporary,
                             const std::wstring& backup_folder);

}  // namespace probing
