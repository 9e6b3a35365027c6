// Files read as UTF-8 text: the whole file, or the reason it is refused. The add-in's readers
// (utility/text_file.h) and the host's own go through here.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// Reads the whole file at `path` into `text`, a leading byte order mark dropped. Empty when it
// reads so; otherwise why not, the byte counted from the file's start: "cannot read the file:
// <the system's reason>" (a folder: "Is a directory"), "it is not UTF-8 (byte N)"; with `json`,
// "it holds a control character inside a text (byte N)" with `json` for a control character
// inside a string or a member name (comments skipped), raw (a byte below 0x20, 0x7F) or
// escaped ("\b", "\f", "\u0000" to "\u001F" but "\u0009", "\u000A", "\u000D", and "\u007F": N the
// backslash's byte; without `escapes` only the raw one, for a reader that looks at the parsed
// texts itself), "it holds a lone surrogate inside a text (byte N)" with `json` for an escaped
// surrogate that is no half of a pair ("\uD800" to "\uDFFF", N its backslash's byte), and
// without `json` "it holds a control character (byte N)" for any of U+0000 to U+001F but tab,
// line feed and carriage return, or U+007F. `text` is left empty when the file is refused.
std::string read_text_file(const std::filesystem::path& path, std::string& text, bool json, bool escapes = true);

// Why read_text_file would refuse a file of the bytes `text` (before its byte order mark is
// dropped); empty when it would read it. A writer checks a file's new bytes with it.
std::string text_refusal(std::string_view text, bool json, bool escapes = true);

// The offset of the first control character of `text` that no file may hold (U+0000 to U+001F
// but tab, line feed and carriage return, and U+007F); npos when none.
std::size_t first_control_character(std::string_view text);

// Why the open descriptor (standard input, read as it comes) cannot be read as text: "cannot
// read the file: <reason>" when it is closed ("Bad file descriptor"), open for writing only (the
// same) or a folder ("Is a directory"); empty when it can be read.
std::string unreadable_input(int descriptor);

// The offset of the first byte of `text` that is no part of well-formed UTF-8 (no overlong
// form, no surrogate, nothing above U+10FFFF); npos when there is none.
std::size_t first_non_utf8_byte(std::string_view text);

}  // namespace host
