/*
 * Turns a picture name from a definition into a path below the folder's "images", or into an empty
 * text when the name is refused.
 */
#include "probing/cnc_definition/custom_cycles/picture_path.h"

#include "app/folders.h"

#include <vector>

namespace probing::cnc_definition::custom_cycles {

std::wstring picture_path(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty() || name.empty() || name[0] == L'\\' || name[0] == L'/')
        return std::wstring();
    if (name.size() >= 2 && name[1] == L':')
        return std::wstring();
    // Starts with one empty part so that back() is valid from the first character.
    std::vector<std::wstring> parts(1);
    for (const wchar_t c : name) {
        if (c == L'\\' || c == L'/')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    std::wstring path = join_path(folder, {L"images"});
    for (const std::wstring& part : parts) {
        if (part == L"..")
            return std::wstring();
        // Empty and "." parts are skipped, so "a//./b.png" gives the same path as "a/b.png".
        if (!part.empty() && part != L".")
            path = join_path(path, {part});
    }
    return path;
}

}  // namespace probing::cnc_definition::custom_cycles
