// The set-up that the Fanuc-style controllers share: work-offset choices, default work
// offset, variable prefix and ranges, and the stylus-radius flag. fanuc, brother, doosan,
// hurco, milltronics, giddingslewis, matsuura and mitsubishi use it whole; haas and mazak
// give their own choices and default range.
#pragma once

#include "probing/cnc_definition/base.h"
#include "probing/cycle/parameter.h"

#include <vector>

namespace probing::cnc_definition::fanuc_detail {

// "Automatic" (-1) and "External" (0) in the global translator's texts (empty without one),
// then G54 to G59 (1 to 6).
std::vector<cycle::parameter_option> common_work_offsets();
// Appends G54.1 P01 to G54.1 P300, numbered from `first_number` on.
void append_g54_1_offsets(std::vector<cycle::parameter_option>& options, int first_number);
// The common choices, then G54.1 P01 to G54.1 P300 as 7 to 306.
std::vector<cycle::parameter_option> work_offset_options();

// Stylus-radius flag true unless the settings' tooltip centre reads as non-zero, the given
// choices appended, the integer 1 (G54) as default offset, "#" as prefix, the settings'
// variable ranges else `default_range`; true.
bool set_up(base& controller, std::vector<cycle::parameter_option> offsets, variable_range default_range);
// set_up with work_offset_options() and the range 600 to 699.
bool initialise_fanuc_style(base& controller);

}  // namespace probing::cnc_definition::fanuc_detail
