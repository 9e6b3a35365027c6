/*
 * Converts between wide text and UTF-8 with two calls each way: the first measures, the second
 * fills a string of that size. wide_path converts its result back to prove that nothing was lost,
 * and require_utf8_path calls it for that check alone.
 */
#include "utf8_out.h"

#include "command.h"

#include <windows.h>

std::string utf8_out(const std::wstring& text)
{
    // A length of 0 is an error to the conversion call, so empty text is answered here.
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    // With the length given, no terminator is counted or written.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
    return out;
}

std::string quoted(const std::wstring& text) { return "\"" + utf8_out(text) + "\""; }

std::filesystem::path file_path(const std::wstring& text) { return std::filesystem::path(utf8_out(text)); }

std::wstring wide_path(const std::filesystem::path& path)
{
    const std::string& bytes = path.native();
    if (bytes.empty())
        return {};
    const int length = static_cast<int>(bytes.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, bytes.data(), length, text.data(), size);
    // Bytes outside UTF-8 read as U+FFFD: that text names another file.
    if (utf8_out(text) != bytes)
        throw command_failure{"the path '" + bytes + "' is not UTF-8"};
    return text;
}

void require_utf8_path(const std::filesystem::path& path) { wide_path(std::filesystem::absolute(path)); }
