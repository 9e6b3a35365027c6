// Text conversion between code pages and small text-shaping helpers.
#pragma once

#include <string>
#include <vector>

namespace utility {

// Narrow text in `code_page` (CP_UTF8, CP_ACP) to wide text; stops at the first zero byte.
std::wstring string_to_wstring(const std::string& text, unsigned code_page);
// Wide text to narrow text in `code_page`, over the whole length.
std::string wstring_to_string(const std::wstring& text, unsigned code_page);
std::wstring to_wstring(const std::string& text, unsigned code_page);
std::string to_string(const std::wstring& text, unsigned code_page);
std::string to_utf8(const std::wstring& text);
// Each byte becomes the character of the same value (meant for ASCII texts).
std::vector<std::wstring> widen_all(const std::vector<std::string>& texts);

// ASCII letters only, as the C library's tolower and toupper in the C locale.
std::wstring to_lower(std::wstring text);
std::string to_lower(std::string text);
std::wstring to_upper(std::wstring text);
bool iequals(const std::wstring& a, const std::wstring& b);
// Lower case, blanks replaced by "_".
std::string to_snake_key(std::string text);
// Runs of blanks reduced to one blank.
std::string collapse_spaces(std::string text);
// Every trailing "0" removed, whatever precedes it ("100" gives "1", "000" gives "").
std::wstring trim_trailing_zeros(std::wstring text);
std::string trim_trailing_zeros(std::string text);
// Lines ended by a carriage return; the character behind each carriage return (the line
// feed) is skipped. Empty lines are dropped; a rest after the last line end is a line.
std::vector<std::wstring> split_lines(const std::wstring& text);
// The non-empty parts between commas.
std::vector<std::wstring> split_commas(const std::wstring& text);
std::wstring join(const std::vector<std::wstring>& parts, const std::wstring& separator);
// wcstod in the C locale reads the whole text (leading white space allowed) as one number in range.
bool is_number(const std::wstring& text);
// A name usable as a folder: at least two characters, none of \ / : * ? " < > | or control
// characters, not ending with a point or a blank, and no device name (CON, PRN, AUX, NUL,
// COM1-COM9, LPT1-LPT9 in any case, also with an extension).
bool is_valid_name(const std::string& name);
// Not empty, starts with "{" and ends with "}".
bool is_braced(const std::wstring& text);
// From the first "{" to the last "}" inclusive; empty when either is missing or out of order.
std::wstring braced_part(const std::wstring& text);

}  // namespace utility
