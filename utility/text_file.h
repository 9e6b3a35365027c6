// The one reader of the files the add-in reads as UTF-8 text (JSON files, language files,
// test copies): the whole file or the reason it is refused, never part of it.
#pragma once

#include <string>

namespace utility {

// The whole file at `path` in `text` (host::read_text_file, torvane/text_file.h: a leading byte
// order mark dropped): empty when it reads so; otherwise why not, with the byte it stops at:
// "cannot read the file: <reason>" (a folder: "Is a directory"), "it is not UTF-8 (byte N)",
// and with `json` "it holds a control character inside a text (byte N)". `text` is empty when refused; the
// caller names the file with the reason once, and writes nothing back over it.
std::wstring read_text_file(const std::wstring& path, std::string& text, bool json = true);

}  // namespace utility
