/*
 * Resolves the path with file_system_path, lets the host reader do the work, and widens its UTF-8
 * reason.
 */
#include "utility/text_file.h"

#include "utility/files.h"
#include "utility/text.h"

#include <torvane/text_file.h>
#include <windows.h>

namespace utility {

std::wstring read_text_file(const std::wstring& path, std::string& text, bool json)
{
    return to_wstring(host::read_text_file(file_system_path(path), text, json), CP_UTF8);
}

}  // namespace utility
