#include "probing/cnc_definition/siemens/catalogue.h"

namespace probing::siemens_detail {

// The cycles get their catalogue rows together with their parameters; until then the three
// lists stay as constructed.
void fill_catalogue(cnc_definition::siemens&) {}

}  // namespace probing::siemens_detail
