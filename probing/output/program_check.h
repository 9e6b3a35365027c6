// The check of a finished program: its NC lines as the add-in wrote them in each call (without the
// driver's sequence numbers), each ended by "\n", read with the control's own label syntax. Each label is defined once, each
// jump leads to a defined label, and no result is assigned to a variable a branch tests.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace probing {

// How a control writes its labels. A line defines a label when it starts (after blanks) with the
// prefix of one of the `definitions`, the name, then that one's suffix, and ends there or goes on
// after a blank, "(", ";" or ":" (a form with neither prefix nor suffix reads nothing). A jump is one
// of `jump_words` (in any case, not inside a word) followed, after blanks, by `jump_prefix` and
// the name. A name is a text in double quotes or a run of characters up to a blank, "(", ";" or ":".
struct label_syntax {
    struct form {
        std::wstring prefix;
        std::wstring suffix;
    };
    std::vector<form> definitions;
    std::vector<std::wstring> jump_words;
    std::wstring jump_prefix;
};

// "N9000 (…)" defines, "GOTO 9000" jumps: the Fanuc-style controls.
label_syntax numbered_block_labels();

// The first fault of the program's lines, as the box names it ("the label 9000 is defined twice",
// the label as a jump names it: the jump prefix and the name); empty when there is none. A result
// variable is one of `result_variables`: assigned on a line ("#601 = …"), it must not be read by
// the condition of a jump (the text before its jump word).
std::wstring program_fault(const std::vector<std::wstring>& calls, const label_syntax& syntax,
                           const std::set<std::wstring, std::less<>>& result_variables);

}  // namespace probing
