// The thirteen results of the Siemens hole and spigot cycles, full and segment alike, and the
// controller variables their lines read.
#pragma once

#include "probing/cnc_definition/posting_services.h"
#include "probing/measurement_result.h"

#include <memory>
#include <vector>

namespace probing::siemens_detail {

std::vector<std::shared_ptr<measurement_result>> make_circle_results();
const cnc_definition::result_expressions& circle_result_texts();

}  // namespace probing::siemens_detail
