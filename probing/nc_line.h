// A finished NC line read as the control reads it: its quotes, its comments ("( … )" where they
// are parenthesised, else ";" to the line's end, and "//" on Roeders), its argument lists and the
// "," parting them, its brackets, its block ends (";" and "~" outside a comment and a quote, a
// stray ")" or "]", a line break) and, outside every place, the blanks and "," between its words. A
// line that holds texts from outside (a parameter, a placeholder) reads as its twin with each
// text a plain word, or a text changed its block.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace probing::cnc_definition {
class base;
}

namespace probing {

// A text from outside in a finished line: where it starts and how long it is, and whether it
// stands in its block's words up to the block's end (its blanks part words, a place it opens and
// closes is its own).
struct outside_text {
    std::size_t at = 0;
    std::size_t size = 0;
    bool to_block_end = false;
};

// The first text whose line does not read as its twin, and the character of it that the
// control reads as a mark of its block (its last one where the mark is the line's own after it).
struct changed_block {
    std::size_t text = 0;
    wchar_t mark = 0;
};
std::optional<changed_block> changed_block_of(const cnc_definition::base* control, const std::wstring& line,
                                              const std::vector<outside_text>& texts);

// "its \"'\" is read as a mark of the finished line" (a blank and a line break by name), and the
// refusal "would split its NC block: its ...".
std::wstring changed_mark_text(wchar_t mark);
std::wstring changed_block_text(wchar_t mark);

// Whether the end of `text` lies in a comment that runs to the line's end: after a ";" outside a
// quote where the control's comments are not parenthesised, after "//" on Roeders.
bool ends_in_line_comment(const cnc_definition::base* control, const std::wstring& text);

}  // namespace probing
