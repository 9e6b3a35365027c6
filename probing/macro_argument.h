// Address words of a macro call, collected by a cycle for its argument writer.
#pragma once

#include "utility/variant.h"

#include <string>
#include <vector>

namespace probing::cycle {

struct macro_argument {
    wchar_t letter;          // the address letter, such as L'X'
    utility::variant value;  // a text
};

using macro_arguments = std::vector<macro_argument>;

// Appends the letter (widened) with the value as a text variant.
void add_macro_argument(macro_arguments& arguments, char letter, const std::wstring& value);

}  // namespace probing::cycle
