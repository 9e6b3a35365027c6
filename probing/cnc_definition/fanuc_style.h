// The `initialise` body that the Fanuc-style controllers share (fanuc, brother, doosan,
// hurco, milltronics, giddingslewis, matsuura, mitsubishi).
#pragma once

#include "probing/cycle/parameter.h"

#include <vector>

namespace probing::cnc_definition {
class base;
}

namespace probing::cnc_definition::fanuc_detail {

// "Automatic" (-1) and "External" (0) translated, G54 to G59 (1 to 6), G54.1 P01 to
// G54.1 P300 (7 to 306).
std::vector<cycle::parameter_option> work_offset_options();
// Stylus-radius flag true by default, those work offsets, the integer 1 as default offset,
// "#" as prefix, the settings' variable ranges else 600 to 699; true.
bool initialise_fanuc_style(base& controller);

}  // namespace probing::cnc_definition::fanuc_detail
