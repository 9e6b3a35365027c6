// Files read as UTF-8 text: the whole file, or the reason it is refused. The add-in's readers
// (utility/text_file.h) and the host's own go through here.
#pragma once

#include <filesystem>
#include <string>

namespace host {

// Reads the whole file at `path` into `text`, a leading byte order mark dropped. Empty when it
// reads so; otherwise why not, the byte counted from the file's start: "cannot read the file:
// <the system's reason>" (a folder: "Is a directory"), "it is not UTF-8 (byte N)"; with `json`,
// also "it holds a control character inside a text (byte N)" for a raw byte below 0x20 inside a
// string or a member name (comments skipped). `text` is left empty when the file is refused.
std::string read_text_file(const std::filesystem::path& path, std::string& text, bool json);

// The offset of the first byte of `text` that is no part of well-formed UTF-8 (no overlong
// form, no surrogate, nothing above U+10FFFF); npos when there is none.
std::size_t first_non_utf8_byte(const std::string& text);

}  // namespace host
