#include "probing/post/section_replacement.h"

#include "app/debug_log.h"
#include "app/files.h"
#include "app/folders.h"
#include "app/format.h"
#include "app/text.h"
#include "probing/post/post_file_info.h"
#include "probing/post/post_text.h"
#include "probing/post/probing_section.h"

#include <windows.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace probing {

namespace {

namespace fs = std::filesystem;

bool write_file(const std::wstring& path, const std::string& bytes)
{
    std::ofstream file(utility::file_system_path(path), std::ios::binary | std::ios::trunc);
    return file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush();
}

// The root element's lines of the temporary XML file, each as "#" and the line; false when
// the file cannot be read or holds no root start tag.
bool section_lines(const std::wstring& temporary_path, std::vector<std::wstring>& section)
{
    std::ifstream file(utility::file_system_path(temporary_path), std::ios::binary);
    if (!file)
        return false;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::wstring text = utility::to_wstring(bytes, CP_UTF8);
    bool inside = false;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(L'\n', start), text.size());
        std::wstring line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        inside = inside || is_probing_marked(line, L"<");
        if (inside && line.size() >= 2)
            section.push_back(L"#" + line);
        if (inside && is_probing_marked(line, L"</"))
            break;
    }
    return inside;
}

// The untouched copy (once) and the dated copy of the post; false when one cannot be made.
bool make_backups(const fs::path& post, const std::wstring& folder, const std::wstring& post_name)
{
    std::error_code error;
    fs::create_directories(utility::file_system_path(folder), error);
    if (!fs::is_directory(utility::file_system_path(folder), error)) {
        utility::write_log(utility::format(L"Cannot create the backup folder '%s'\n", folder));
        return false;
    }
    const std::wstring original = join_path(folder, {post_name + L"_original.txt"});
    if (!utility::file_exists(original) && !fs::copy_file(post, utility::file_system_path(original), error)) {
        utility::write_log(utility::format(L"Cannot copy the post to '%s'\n", original));
        return false;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_s(&local, &now) != 0) {
        utility::write_log(L"Cannot read the local time\n");
        return false;
    }
    wchar_t date[32] = {};
    std::wcsftime(date, 32, L"%d_%m_%Y", &local);
    const std::wstring dated_text = join_path(folder, {post_name + L"_backup_" + date + L".txt"});
    const fs::path dated = utility::file_system_path(dated_text);
    if (fs::exists(dated, error) && !(fs::last_write_time(post, error) > fs::last_write_time(dated, error)))
        return true;
    if (!fs::copy_file(post, dated, fs::copy_options::overwrite_existing, error)) {
        utility::write_log(utility::format(L"Cannot copy the post to '%s'\n", dated_text));
        return false;
    }
    return true;
}

bool rebuild_post(const PostFileInfo& files, const std::wstring& temporary_path, const std::wstring& backup_folder)
{
    std::vector<std::wstring> post;
    std::vector<std::wstring> section;
    if (!read_post_lines(files.post_path, post) || !section_lines(temporary_path, section)) {
        utility::write_log(L"No probing section to write\n");
        return false;
    }
    std::string bytes;
    const auto add = [&](const std::wstring& line) { bytes += to_post_bytes(line) + "\r\n"; };
    auto line = post.begin();
    for (; line != post.end() && !is_section_start(*line); ++line)
        add(*line);
    for (const std::wstring& section_line : section)
        add(section_line);
    if (line != post.end())
        ++line;  // the start line
    while (line != post.end() && !is_section_end(*line))
        ++line;
    if (line != post.end())
        std::for_each(std::next(line), post.end(), add);

    if (backup_folder.empty())
        utility::write_log(L"No shared directory: the post is written without backups\n");
    else if (!make_backups(utility::file_system_path(files.post_path), backup_folder, files.post_name))
        return false;
    if (!write_post_file(files.post_path, bytes)) {
        utility::write_log(utility::format(L"Cannot write the post '%s'\n", files.post_path));
        return false;
    }
    return true;
}

}  // namespace

post_file_writer write_post_file = write_file;

bool replace_probing_section(const PostFileInfo& files, const std::wstring& temporary_path,
                             const std::wstring& backup_folder)
{
    if (files.post_path.empty() || temporary_path.empty())
        return false;
    const bool written = rebuild_post(files, temporary_path, backup_folder);
    std::error_code error;
    fs::remove(utility::file_system_path(temporary_path), error);
    return written;
}

}  // namespace probing
