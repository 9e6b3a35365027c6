// The misc integers and reals of the post's control definition text, in its text form
// (bracketed headers and value lines) or its XML form.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace probing {

// Label, info and value texts of misc numbers 1 to 10 of one kind; index i is number i+1.
struct misc_texts {
    std::array<std::wstring, 10> labels;
    std::array<std::wstring, 10> infos;
    std::array<std::wstring, 10> values;
};

struct control_definition_texts {
    misc_texts integers;
    misc_texts reals;
};

// The post file as the reader meets it: UTF-8 text, CR LF read as "\n", cut into lines of at
// most 255 characters, each holding its "\n" when it fits (a longer line gives several).
using control_text_lines = std::vector<std::wstring>;

// Reads the misc texts of the current machine group's control section from the host's post
// file; false when the control kind is unknown, the file cannot be opened, or its XML block
// has no end header or does not parse.
bool read_control_definition_text(control_definition_texts& texts);
// The value lists of one control section in the text form, from the line at `position`.
void read_misc_values_text(const control_text_lines& lines, std::size_t position, control_definition_texts& texts);
// The ten misc elements of a "misc_integers" or "misc_reals" element.
void read_misc_values_xml(const pugi::xml_node& element, misc_texts& texts);

}  // namespace probing
