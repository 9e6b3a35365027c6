// Texts the add-in did not make itself (translations, labels, names, comments, the values of a
// custom output's placeholders) as they enter an NC line: such a text never starts a line of
// its own, and inside a comment it neither ends the comment nor opens another.
#pragma once

#include <string>

namespace probing {

// Every carriage return and every line feed as one blank, as the intermediate file writes them.
std::wstring single_line(std::wstring text);
// single_line with "(" as "[" and ")" as "]": the text as it may stand inside a "( … )" comment.
std::wstring without_parentheses(std::wstring text);
// "(" + without_parentheses(text) + ")".
std::wstring parenthesised_comment(std::wstring text);
// The text between double quotes, single_line and each double quote inside it as "'".
std::wstring quoted_text(std::wstring text);

}  // namespace probing
