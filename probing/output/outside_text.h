// Texts the add-in did not make itself (translations, labels, names, comments, the values of a
// custom output's placeholders) as they enter an NC line: such a text never starts a line of
// its own, and inside a comment it neither ends the comment nor opens another.
#pragma once

#include <cstddef>
#include <string>

namespace probing {

// Every carriage return and every line feed as one blank, as the intermediate file writes them.
std::wstring single_line(std::wstring text);
// single_line with "(" as "[" and ")" as "]": the text as it may stand inside a "( … )" comment.
std::wstring without_parentheses(std::wstring text);

// The marks around a text from outside in what is handed to the writer: the open mark, who gave
// the text ("the label 'Scrap'"), the source's end, the text, the close mark. The writer writes
// the text alone and reads each finished line that holds one beside its twin of plain words
// (probing/nc_line.h). None of them is a character a line can hold (they lie above U+00FF).
inline constexpr wchar_t outside_open = L'\xE000';
inline constexpr wchar_t outside_source_end = L'\xE001';
inline constexpr wchar_t outside_close = L'\xE002';
// The source's end of a text that stands in its block's words up to the block's end.
inline constexpr wchar_t outside_block_source_end = L'\xE003';

// single_line(text) between the marks, named by `source`.
std::wstring from_outside(std::wstring text, const std::wstring& source);
// from_outside for a text that stands in its block's words up to the block's end (a header's
// name): its blanks part words of the block; only a character that ends or splits the block, or
// leaves a place open after it, changes it.
std::wstring block_words(std::wstring text, const std::wstring& source);
// "the label 'KEY'": the source of a translated or stored label.
std::wstring label_source(const std::wstring& key);
// The size of the text as the writer writes it: each marked text without its marks and source.
std::size_t written_size(const std::wstring& text);

// `mark` ("; " or ";") + from_outside(text, source): a comment to the line's end.
std::wstring semicolon_comment(const wchar_t* mark, std::wstring text, const std::wstring& source);
// "(" + from_outside(without_parentheses(text), source) + ")".
std::wstring parenthesised_comment(std::wstring text, const std::wstring& source);
// The text between double quotes, single_line and each double quote inside it as "'", marked as
// from_outside.
std::wstring quoted_text(std::wstring text, const std::wstring& source);

}  // namespace probing
