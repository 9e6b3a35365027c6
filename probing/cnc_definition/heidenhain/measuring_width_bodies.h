// What the width cycles of a slot and of a ridge share: their results and the expressions of
// their result lines.
#pragma once

#include "probing/cnc_definition/heidenhain/measuring_frame.h"
#include "probing/cnc_definition/heidenhain/measuring_shared_bodies.h"

namespace probing::heidenhain_detail {

// Centre, width, width deviation and the three status results.
result_list width_results();
const result_expressions& width_result_expressions();

}  // namespace probing::heidenhain_detail
