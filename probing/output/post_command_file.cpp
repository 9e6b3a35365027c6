/*
 * Reads mode, operation id, misc and a list of operation numbers from a text file, line by line.
 * The labelled values go through the post_arguments parsers, and the first one that fails ends the
 * reading with false; what was stored before stays. Lines of nothing but digits and white space
 * add to the operations. The caller's values hold wherever the file gives none, so they should be
 * set before the call.
 */
#include "probing/output/post_command_file.h"

#include "probing/output/post_arguments.h"
#include "utility/files.h"
#include "utility/number_text.h"

#include <fstream>
#include <iterator>

namespace probing {
namespace {

namespace post_command_file_local {

bool is_white_space(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
bool is_digit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace post_command_file_local

// The text after the first occurrence of `label`, or false when the line has none.
bool text_after(const std::wstring& line, const std::wstring& label, std::wstring& rest)
{
    // The label may stand anywhere in the line, but its case and blanks must match exactly.
    const auto at = line.find(label);
    if (at == std::wstring::npos)
        return false;
    rest = line.substr(at + label.size());
    return true;
}

bool only_digits_and_white_space(const std::wstring& line)
{
    for (wchar_t c : line)
        if (!post_command_file_local::is_digit(c) && !post_command_file_local::is_white_space(c))
            return false;
    return true;
}

void append_integers(const std::wstring& line, std::vector<int>& operations)
{
    std::size_t at = 0;
    while (at < line.size()) {
        // Any run of other characters parts two numbers, so "12  7" appends 12 and then 7; an
        // empty line appends nothing.
        if (!post_command_file_local::is_digit(line[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < line.size() && post_command_file_local::is_digit(line[end]))
            ++end;
        operations.push_back(utility::text_to_int(line.substr(at, end - at)));
        at = end;
    }
}

// Each byte becomes the character of the same code; a CR before the LF is dropped.
std::vector<std::wstring> read_lines(std::ifstream& in)
{
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::wstring> lines;
    std::wstring line;
    for (char byte : bytes) {
        if (byte == '\n') {
            if (!line.empty() && line.back() == L'\r')
                line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            // The step through unsigned char keeps bytes from 0x80 up from being sign-extended
            // where char is signed: 0xE4 becomes U+00E4.
            line.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
        }
    }
    // A last line without a line feed still counts.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

}  // namespace

bool read_post_command_file(const std::wstring& path, int& mode, int& operation_id, int& misc,
                            std::vector<int>& operations)
{
    std::ifstream in(utility::file_system_path(path), std::ios::binary);
    // A file that cannot be opened is no failure: the result is true and the caller's values and
    // list stay untouched.
    if (!in.is_open())
        return true;
    for (const std::wstring& line : read_lines(in)) {
        std::wstring rest;
        if (text_after(line, L"Mode = ", rest) && !parse_post_mode(rest, mode))
            return false;
        // The test uses the mode as it stands at this line, from the caller or from a Mode line
        // read so far. In mode 6 the id and misc are neither stored nor checked, so a bad text
        // there shows no message; a Mode line therefore has to come before them to have this
        // effect.
        if (mode != 6 && text_after(line, L"OP_Id = ", rest) && !parse_post_operation_id(rest, operation_id))
            return false;
        if (mode != 6 && text_after(line, L"Misc = ", rest) && !parse_post_misc(rest, misc))
            return false;
        if (only_digits_and_white_space(line))
            append_integers(line, operations);
    }
    return true;
}

}  // namespace probing
