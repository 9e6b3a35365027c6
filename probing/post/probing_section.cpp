#include "probing/post/probing_section.h"

#include "probing/post/post_file_info.h"
#include "probing/post/post_text.h"
#include "utility/text.h"

#include <vector>

namespace probing {

namespace {

// The lines from the first start line up to the first end line (to the end of the file when
// there is none); lines of 0 or 1 characters are skipped and each other line gives `piece`.
template <class Piece>
std::wstring capture_section(const std::wstring& path, Piece piece)
{
    std::vector<std::wstring> lines;
    if (!read_post_lines(path, lines))
        return {};
    std::wstring section;
    bool capturing = false;
    for (const std::wstring& line : lines) {
        if (is_section_start(line))
            capturing = true;
        if (capturing && line.size() >= 2)
            section += piece(line);
        if (capturing && is_section_end(line))
            break;
    }
    return section;
}

}  // namespace

bool is_probing_marked(const std::wstring& line, const wchar_t* mark)
{
    const std::wstring lower = utility::to_lower(line);
    return lower.starts_with(mark) && lower.find(L"_probing") != std::wstring::npos;
}

bool is_section_start(const std::wstring& line) { return is_probing_marked(line, L"#<"); }
bool is_section_end(const std::wstring& line) { return is_probing_marked(line, L"#</"); }

std::wstring read_probing_section_from_file(const PostFileInfo& files)
{
    return capture_section(files.post_path, [](const std::wstring& line) {
        const std::size_t tag = line.find(L'<');
        return tag == std::wstring::npos ? line.substr(1) : line.substr(tag);
    });
}

}  // namespace probing

std::wstring PostFileInfo::read_probing_section() const
{
    return probing::capture_section(post_path, [](const std::wstring& line) { return line.substr(1); });
}
