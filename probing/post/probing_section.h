// Where the probing section lies in a post file, and its capture.
#pragma once

#include <string>

struct PostFileInfo;

namespace probing {

// A lower-cased copy of `line` begins with `mark` and contains "_probing".
bool is_probing_marked(const std::wstring& line, const wchar_t* mark);
// The section's start line: a lower-cased copy begins with "#<" and contains "_probing".
bool is_section_start(const std::wstring& line);
// The section's end line: a lower-cased copy begins with "#</" and contains "_probing".
bool is_section_end(const std::wstring& line);

// The first section of the file at post_path as the writers see it: each line of two or more
// characters from its first "<" on (a line without "<" from its second character), the lines
// joined without breaks. Empty when there is no file or no start line.
std::wstring read_probing_section_from_file(const PostFileInfo& files);

}  // namespace probing
