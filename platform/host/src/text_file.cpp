#include <torvane/text_file.h>

#include <torvane/whole_file.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

std::size_t utf8_sequence_length(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return 1;
    const std::size_t length = first >= 0xC2 && first <= 0xDF   ? 2
                               : first >= 0xE0 && first <= 0xEF ? 3
                               : first >= 0xF0 && first <= 0xF4 ? 4
                                                                : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    // The bounds of the second byte rule out the overlong forms, the surrogates and what lies
    // above U+10FFFF.
    const unsigned char low = first == 0xE0 ? 0xA0 : first == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = first == 0xED ? 0x9F : first == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    return length;
}

// A control character the files may not hold: U+0000 to U+001F but tab, line feed and carriage
// return, and U+007F.
bool is_refused_control(unsigned value)
{
    return (value < 0x20 && value != '\t' && value != '\n' && value != '\r') || value == 0x7F;
}

// The value of the four hex digits at `at`; npos when they are not four hex digits.
std::size_t hex4_value(std::string_view text, std::size_t at)
{
    if (at + 4 > text.size())
        return std::string_view::npos;
    std::size_t value = 0;
    for (std::size_t k = at; k < at + 4; ++k) {
        const char c = text[k];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return std::string_view::npos;
        value = value * 16 + static_cast<std::size_t>(digit);
    }
    return value;
}

// Whether the escape that starts at the backslash `at` stands for a refused control character
// ("\b", "\f", "\u0000" to "\u001F" but tab, line feed and carriage return, "\u007F").
bool escapes_control(std::string_view text, std::size_t at)
{
    if (at + 1 >= text.size())
        return false;
    const char kind = text[at + 1];
    if (kind == 'b' || kind == 'f')
        return true;
    const std::size_t value = kind == 'u' ? hex4_value(text, at + 2) : std::string_view::npos;
    return value != std::string_view::npos && is_refused_control(static_cast<unsigned>(value));
}

bool is_high_surrogate(std::size_t value) { return value >= 0xD800 && value <= 0xDBFF; }
bool is_low_surrogate(std::size_t value) { return value >= 0xDC00 && value <= 0xDFFF; }

// What a string of a JSON text holds that no file may: nothing, a control character, or an
// escaped surrogate that is not half of a pair ("\ud800" with no "\udc00" after it).
enum class string_problem { none, control, lone_surrogate };

struct string_fault {
    string_problem problem = string_problem::none;
    std::size_t at = std::string_view::npos;
};

// The first control character inside a string of the JSON text, raw (any byte below 0x20, or
// 0x7F) or, with `escapes`, escaped (at the backslash), and the first escaped lone surrogate
// (at its backslash); none when there is neither.
string_fault first_fault_in_string(std::string_view text, bool escapes)
{
    enum class place { outside, string, line_comment, block_comment };
    place at = place::outside;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        switch (at) {
        case place::outside:
            if (c == '"')
                at = place::string;
            else if (c == '/' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*'))
                at = text[++i] == '/' ? place::line_comment : place::block_comment;
            break;
        case place::string:
            // The plain characters of a text, taken in one go.
            while (i + 1 < text.size() && c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
                c = text[++i];
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return {string_problem::control, i};
            if (c == '\\') {
                if (escapes && escapes_control(text, i))
                    return {string_problem::control, i};
                if (i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0x20)
                    return {string_problem::control, i + 1};
                const std::size_t value = i + 1 < text.size() && text[i + 1] == 'u' ? hex4_value(text, i + 2)
                                                                                  : std::string_view::npos;
                if (is_high_surrogate(value) && text.compare(i + 6, 2, "\\u") == 0 &&
                    is_low_surrogate(hex4_value(text, i + 8)))
                    i += 6;  // the pair's first half; its second is taken below
                else if (is_high_surrogate(value) || is_low_surrogate(value))
                    return {string_problem::lone_surrogate, i};
                ++i;  // the escaped character
            } else if (c == '"') {
                at = place::outside;
            }
            break;
        case place::line_comment:
            if (c == '\n')
                at = place::outside;
            break;
        case place::block_comment:
            if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
                ++i;
                at = place::outside;
            }
            break;
        }
    }
    return {};
}

std::string cannot_read(int error) { return "cannot read the file: " + std::generic_category().message(error); }

}  // namespace

std::size_t first_control_character(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (is_refused_control(static_cast<unsigned char>(text[i])))
            return i;
    return std::string_view::npos;
}

std::size_t first_non_utf8_byte(std::string_view text)
{
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        // ASCII eight bytes at a time: a file is mostly ASCII, and a writer checks all of it.
        for (std::uint64_t eight = 0; at + 8 <= text.size(); at += 8) {
            std::memcpy(&eight, text.data() + at, 8);
            if ((eight & 0x8080808080808080u) != 0)
                break;
        }
        if (at == text.size())
            break;
        if ((length = utf8_sequence_length(text, at)) == 0)
            return at;
    }
    return std::string::npos;
}

std::string text_refusal(std::string_view text, bool json, bool escapes)
{
    if (const std::size_t bad = first_non_utf8_byte(text); bad != std::string::npos)
        return "it is not UTF-8 (byte " + std::to_string(bad) + ")";
    if (!json) {
        const std::size_t control = first_control_character(text);
        if (control == std::string_view::npos)
            return {};
        return "it holds a control character (byte " + std::to_string(control) + ")";
    }
    const string_fault fault = first_fault_in_string(text, escapes);
    if (fault.problem == string_problem::none)
        return {};
    return std::string(fault.problem == string_problem::control ? "it holds a control character inside a text"
                                                                : "it holds a lone surrogate inside a text") +
           " (byte " + std::to_string(fault.at) + ")";
}

std::string read_text_file(const std::filesystem::path& path, std::string& text, bool json, bool escapes)
{
    text.clear();
    const int descriptor = ::open(whole_file_to_read(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return cannot_read(errno);
    struct stat status {};
    std::string refusal;
    if (::fstat(descriptor, &status) != 0)
        refusal = cannot_read(errno);
    else if (S_ISDIR(status.st_mode))
        refusal = cannot_read(EISDIR);
    else if (!S_ISREG(status.st_mode))
        refusal = "cannot read the file: it is not a regular file";
    else {
        // Read once into a buffer of the file's size; a file that grows meanwhile is read to its end.
        text.reserve(static_cast<std::size_t>(status.st_size));
        if (int failure = 0; !read_all(descriptor, text, failure))
            refusal = cannot_read(failure);
    }
    ::close(descriptor);
    if (refusal.empty())
        refusal = text_refusal(text, json, escapes);
    if (!refusal.empty())
        text.clear();
    else if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return refusal;
}

std::string unreadable_input(int descriptor)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return cannot_read(errno);
    if (S_ISDIR(status.st_mode))
        return cannot_read(EISDIR);
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0)
        return cannot_read(errno);
    return (flags & O_ACCMODE) == O_WRONLY ? cannot_read(EBADF) : std::string();
}

}  // namespace host
