#include "utility/debug_log.h"

#include "utility/files.h"
#include "utility/text.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace utility {
namespace {

// Namespace scope, so it outlives the application object, whose destructor empties it.
std::wstring log_file_path;
std::string log_file_bytes;  // the path as the C library opens it, made when the path is set

}  // namespace

const std::wstring& log_path() { return log_file_path; }

void set_log_path(const std::wstring& path)
{
    log_file_path = path;
    log_file_bytes = path.empty() ? std::string() : file_system_path(path).string();
}

void write_log(const std::wstring& text)
{
    if (text.empty())
        return;
    if (!log_file_path.empty()) {
        // UTF-8; opened and closed per line so the file is complete even if the host dies.
        if (std::FILE* file = std::fopen(log_file_bytes.c_str(), "ab")) {
            std::setvbuf(file, nullptr, _IONBF, 0);  // unbuffered: the line goes out in one write
            const std::string bytes = to_utf8(text);
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
    }
    OutputDebugStringW(text.c_str());
}

}  // namespace utility
