// Path pieces and folder listings. Path texts may use the backslash and the slash as
// separators; both are separators on the text and on the file system.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace utility {

// The file-system path of a path text: UTF-8, with every backslash turned into a slash.
std::filesystem::path file_system_path(const std::wstring& path);
// The wide text of a file-system path, its bytes read as UTF-8 whatever the process locale
// (path::wstring() converts through the locale and throws on a letter outside ASCII). A byte
// that is no part of a UTF-8 sequence gives U+FFFD.
std::wstring path_text(const std::filesystem::path& path);

// True when the file can be opened for reading.
bool file_exists(const std::wstring& path);
// True when the path is absolute and a status query (which opens nothing) finds a regular file.
bool regular_file_found(const std::wstring& path);
// Up to and including the last backslash (or, when there is none, the last slash); empty
// when there is no separator.
std::wstring parent_folder(const std::wstring& path);
// The text after the last separator, up to the last "." after it.
std::wstring file_stem(const std::wstring& path);
// Names of the sub-folders and of the regular files of a folder; empty when the folder
// does not exist or is not a folder. Errors met while iterating are thrown
// (std::filesystem::filesystem_error).
std::vector<std::wstring> list_directories(const std::wstring& folder);
std::vector<std::wstring> list_files(const std::wstring& folder);

}  // namespace utility
