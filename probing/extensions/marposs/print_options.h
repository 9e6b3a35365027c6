// The choices of the Marposs "print_data" parameter.
#pragma once

#include "probing/cycle/parameter.h"

#include <vector>

namespace probing::third_party::marposs {

// A new list: "No" 0, "Print with heading" 1, "Print without heading" 2.
std::vector<cycle::parameter_option> print_data_options();

}  // namespace probing::third_party::marposs
