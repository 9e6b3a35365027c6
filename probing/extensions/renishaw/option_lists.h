// Choice lists of the Renishaw parameters; each call returns a new list, values integer.
#pragma once

#include "probing/option_lists.h"

namespace probing::third_party::renishaw {

using cycle::option_list;

option_list options_print_data();            // 0 "No" to 4
option_list options_measuring_face();        // 11 to 14, "A14 = default face"
option_list options_f2f_print_data();        // 1 to 4, no "No"
option_list options_correction();            // 0 to 2
option_list options_tool_setter();           // 1 to 3
option_list options_tool_setter_extended();  // 1 to 4

}  // namespace probing::third_party::renishaw
