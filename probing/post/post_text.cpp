#include "probing/post/post_text.h"

#include "app/files.h"
#include "app/format.h"
#include "app/text.h"

#include <windows.h>

#include <filesystem>

namespace probing {

namespace {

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

}  // namespace

bool open_post_file(const std::wstring& path, std::ifstream& file)
{
    const std::filesystem::path file_path = utility::file_system_path(path);
    std::error_code error;
    if (path.empty() || std::filesystem::is_directory(file_path, error))
        return false;
    file.open(file_path, std::ios::binary);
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
