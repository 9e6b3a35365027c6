#include "probing/post/post_text.h"

#include "utility/files.h"
#include "utility/format.h"
#include "utility/text.h"
#include "utility/whole_file.h"

#include <windows.h>

#include <filesystem>

namespace probing {

std::wstring from_post_bytes(const std::string& bytes)
{
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    std::wstring text(bytes.size(), L'\0');
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, text.data(), size);
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

std::wstring post_file_problem(const std::wstring& path)
{
    if (path.empty())
        return L"no file is named";
    const std::filesystem::path file_path = utility::file_system_path(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file_path, error);
    if (!std::filesystem::exists(status))
        return L"it does not exist";
    if (!std::filesystem::is_regular_file(status))
        return L"it is not a regular file";
    const std::uintmax_t size = std::filesystem::file_size(file_path, error);
    if (error || size > post_file_size_limit)
        return error ? L"it cannot be opened" : L"it is larger than 64 MB";
    if (!std::ifstream(file_path, std::ios::binary).is_open())
        return L"it cannot be opened";
    return {};
}

bool open_post_file(const std::wstring& path, std::ifstream& file)
{
    if (!post_file_problem(path).empty())
        return false;
    // A write in place of the file that a kill cut part way is finished first.
    file.open(host::whole_file_to_read(utility::file_system_path(path)), std::ios::binary);
    return file.is_open();
}

bool read_post_lines(const std::wstring& path, std::vector<std::wstring>& lines)
{
    std::ifstream file;
    if (!open_post_file(path, file))
        return false;
    std::string raw;
    while (std::getline(file, raw)) {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        lines.push_back(from_post_bytes(raw));
    }
    return true;
}

std::string to_post_bytes(const std::wstring& text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (wchar_t c : text) {
        char byte = 0;
        BOOL lost = FALSE;
        if (WideCharToMultiByte(CP_ACP, 0, &c, 1, &byte, 1, nullptr, &lost) == 1 && !lost)
            bytes += byte;
        else
            bytes += utility::to_utf8(utility::format(L"&#%u;", static_cast<unsigned>(c)));
    }
    return bytes;
}

}  // namespace probing
