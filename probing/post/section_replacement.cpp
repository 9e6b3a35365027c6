#include "probing/post/section_replacement.h"

#include "app/folders.h"
#include "probing/post/post_file_info.h"
#include "probing/post/post_text.h"
#include "probing/post/probing_section.h"
#include "utility/debug_log.h"
#include "utility/files.h"
#include "utility/format.h"
#include "utility/text.h"
#include "utility/whole_file.h"

#include <windows.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace probing {

namespace section_replacement {

namespace fs = std::filesystem;

bool write_post_whole(const std::wstring& path, const std::string& bytes)
{
    return utility::write_whole_file(path, bytes, utility::disk_sync::forced, L"replace_probing_section");
}

// The root element's lines of the temporary XML file, each as "#" and the line; false when
// the file cannot be read or holds no root start tag.
bool section_lines(const utility::fresh_file& temporary, std::vector<std::wstring>& section)
{
    std::string bytes;
    if (!temporary.read(bytes))
        return false;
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

// The untouched copy (once) and the dated copy of the post's bytes, each written whole; false
// when one cannot be made.
bool make_backups(const fs::path& post, const std::string& post_bytes, const std::wstring& folder,
                  const std::wstring& post_name)
{
    std::error_code error;
    fs::create_directories(utility::file_system_path(folder), error);
    if (!fs::is_directory(utility::file_system_path(folder), error)) {
        utility::write_log(utility::format(L"Cannot create the backup folder '%s'\n", folder));
        return false;
    }
    const std::wstring original = join_path(folder, {post_name + L"_original.txt"});
    if (!utility::file_exists(original) &&
        !utility::write_whole_file(original, post_bytes, utility::disk_sync::forced, L"make_backups")) {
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
    // A backup an earlier write left cut is finished from its whole copy before it is looked at:
    // it holds the post as that write found it.
    if (!utility::cut_write_copy(dated_text).empty())
        host::whole_file_to_read(dated);
    // Only a file is a backup: a folder of its name is no copy of the post.
    if (fs::is_regular_file(dated, error) && !(fs::last_write_time(post, error) > fs::last_write_time(dated, error)))
        return true;
    if (!utility::write_whole_file(dated_text, post_bytes, utility::disk_sync::forced, L"make_backups")) {
        utility::write_log(utility::format(L"Cannot copy the post to '%s'\n", dated_text));
        return false;
    }
    return true;
}

// One line of the post's bytes: its text from `begin` to `body_end`, its line ending ("\n",
// "\r\n" or none) up to `next`.
struct post_line {
    std::size_t begin = 0;
    std::size_t body_end = 0;
    std::size_t next = 0;
};

std::vector<post_line> post_lines_of(const std::string& bytes)
{
    std::vector<post_line> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t feed = bytes.find('\n', at);
        post_line line{at, feed == std::string::npos ? bytes.size() : feed, 0};
        line.next = feed == std::string::npos ? bytes.size() : feed + 1;
        if (line.body_end > at && bytes[line.body_end - 1] == '\r')
            --line.body_end;
        lines.push_back(line);
        at = line.next;
    }
    return lines;
}

bool read_post_bytes(const std::wstring& path, std::string& bytes)
{
    std::ifstream file;
    if (!open_post_file(path, file))
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

// The post's bytes with the section between its start and end lines replaced by `section`.
// Every byte outside stays; the new lines end as the replaced start line ends (else as the
// post's first ended line, else CR LF), and the last one as the end line did.
std::string rebuilt_post_bytes(const std::string& post, const std::vector<std::wstring>& section)
{
    const std::vector<post_line> lines = post_lines_of(post);
    const auto body = [&](const post_line& line) {
        return from_post_bytes(post.substr(line.begin, line.body_end - line.begin));
    };
    const auto ending = [&](const post_line& line) { return post.substr(line.body_end, line.next - line.body_end); };
    auto line = std::find_if(lines.begin(), lines.end(), [&](const post_line& each) {
        return is_section_start(body(each));
    });
    std::string feed = line != lines.end() ? ending(*line) : std::string();
    for (auto each = lines.begin(); feed.empty() && each != lines.end(); ++each)
        feed = ending(*each);
    if (feed.empty())
        feed = "\r\n";

    std::string bytes = post.substr(0, line != lines.end() ? line->begin : post.size());
    if (!bytes.empty() && bytes.back() != '\n')
        bytes += feed;
    const auto end_line = line == lines.end() ? lines.end() : std::find_if(std::next(line), lines.end(), [&](const post_line& each) {
        return is_section_end(body(each));
    });
    for (const std::wstring& section_line : section)
        bytes += to_post_bytes(section_line) + feed;
    if (end_line != lines.end()) {
        if (end_line->next == end_line->body_end && !section.empty())
            bytes.resize(bytes.size() - feed.size());  // the post ended on its end line
        bytes += post.substr(end_line->next);
    }
    return bytes;
}

bool rebuild_post(const PostFileInfo& files, const utility::fresh_file& temporary, const std::wstring& backup_folder)
{
    std::string post;
    std::vector<std::wstring> section;
    if (!read_post_bytes(files.post_path, post) || !section_lines(temporary, section)) {
        utility::write_log(L"No probing section to write\n");
        return false;
    }
    const std::string bytes = rebuilt_post_bytes(post, section);

    if (backup_folder.empty())
        utility::write_log(L"No shared directory: the post is written without backups\n");
    else if (!make_backups(utility::file_system_path(files.post_path), post, backup_folder, files.post_name))
        return false;
    if (!write_post_file(files.post_path, bytes)) {
        utility::write_log(utility::format(L"Cannot write the post '%s'\n", files.post_path));
        return false;
    }
    return true;
}

}  // namespace section_replacement

post_file_writer write_post_file = section_replacement::write_post_whole;

bool replace_probing_section(const PostFileInfo& files, const utility::fresh_file& temporary,
                             const std::wstring& backup_folder)
{
    if (files.post_path.empty() || temporary.path().empty())
        return false;
    const bool written = section_replacement::rebuild_post(files, temporary, backup_folder);
    temporary.remove();
    return written;
}

}  // namespace probing
