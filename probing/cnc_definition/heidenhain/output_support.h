// What the Heidenhain writers share: the settings and label pool they post with, and lines.
#pragma once

#include "probing/cnc_definition/posting_services.h"

namespace probing::heidenhain_detail {

using cnc_definition::posting_labels;
using cnc_definition::posting_settings;
using cnc_definition::write_framed_lines;
using cnc_definition::write_line;

}  // namespace probing::heidenhain_detail
