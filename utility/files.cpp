#include "utility/files.h"

#include "utility/text.h"

#include <windows.h>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace utility {

namespace {

enum class entry_kind { directory, regular_file };

std::vector<std::wstring> list_entries(const std::wstring& folder, entry_kind kind) {
    std::vector<std::wstring> names;
    std::filesystem::path root = file_system_path(folder);
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) return names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(root)) {
        bool wanted = kind == entry_kind::directory ? entry.is_directory() : entry.is_regular_file();
        if (wanted) names.push_back(path_text(entry.path().filename()));
    }
    return names;
}

}  // namespace

std::filesystem::path file_system_path(const std::wstring& path) {
    std::string bytes = to_utf8(path);
    std::replace(bytes.begin(), bytes.end(), '\\', '/');
    return std::filesystem::path(bytes);
}

std::wstring path_text(const std::filesystem::path& path) { return string_to_wstring(path.string(), CP_UTF8); }

bool regular_file_found(const std::wstring& path) {
    const std::filesystem::path file_path = file_system_path(path);
    std::error_code error;
    return file_path.is_absolute() && std::filesystem::is_regular_file(file_path, error);
}

bool file_exists(const std::wstring& path) {
    std::filesystem::path file_path = file_system_path(path);
    std::error_code error;
    if (std::filesystem::is_directory(file_path, error)) return false;  // a folder is not opened as a file
    // Asked of the system, opening nothing: files are read through the one reader.
    return ::faccessat(AT_FDCWD, file_path.c_str(), R_OK, AT_EACCESS) == 0;
}

std::wstring parent_folder(const std::wstring& path) {
    std::size_t separator = path.rfind(L'\\');
    if (separator == std::wstring::npos) separator = path.rfind(L'/');
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

std::wstring file_stem(const std::wstring& path) {
    std::size_t separator = path.find_last_of(L"\\/");
    std::wstring name = separator == std::wstring::npos ? path : path.substr(separator + 1);
    std::size_t point = name.rfind(L'.');
    return point == std::wstring::npos ? name : name.substr(0, point);
}

std::vector<std::wstring> list_directories(const std::wstring& folder) {
    return list_entries(folder, entry_kind::directory);
}

std::vector<std::wstring> list_files(const std::wstring& folder) { return list_entries(folder, entry_kind::regular_file); }

}  // namespace utility
