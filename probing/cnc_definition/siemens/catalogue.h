// The prototype cycles a Siemens controller offers.
#pragma once

#include "probing/cnc_definition/siemens.h"

namespace probing::siemens_detail {

// Replaces the surface, cycle and calibration lists with the catalogue's prototypes.
void fill_catalogue(cnc_definition::siemens& controller);

}  // namespace probing::siemens_detail
