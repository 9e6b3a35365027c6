// The NC text of the Siemens feature cycles (the CYCLE977 hole and spigot, groove and rib and
// rectangle, and the CYCLE979 circle segment): inside the rotation and probe-on/off frame
// either the detection walk, or the approach, the call and the retract; then the tolerance
// branch and the result lines.
#pragma once

#include "probing/cnc_definition/posting_services.h"
#include "probing/cnc_definition/siemens/cycle_writer.h"
#include "probing/cnc_definition/siemens/cycles/feature_parameters.h"
#include "probing/output/toolpath.h"
#include "utility/variant.h"

#include <functional>

namespace probing {
class probe_nci_writer;
}

namespace probing::siemens_detail {

// What one feature puts into its call and its branch.
struct feature_call {
    int measuring_variant = 1;
    bool outside = false;
    bool detection = false;
    utility::variant set_value;
    utility::variant set_value_first;
    utility::variant set_value_second;
    // The protection-zone extents are these sizes widened (`zone_outward`) or narrowed by twice
    // the measurement path plus the probe radius; a null size leaves its position empty.
    utility::variant zone_abscissa_size;
    utility::variant zone_ordinate_size;
    bool zone_outward = false;
    utility::variant measuring_axis;
    // The tolerance conditions test the width and the length deviation ("_OVR[16]", "_OVR[17]").
    bool both_lengths = false;
    // The recorded positions the detection walk follows.
    toolpath::positions detection_points;
    // The approach, the call and the retract of a cycle that does not call CYCLE977.
    std::function<void(cnc_definition::siemens::cycle_writer&)> own_call;
};

// The whole output of the cycle. The tolerance branch needs both tolerance parameters.
void write_feature_output(probe_cycle& cycle, const feature_parameters& p, probe_nci_writer& writer,
                          const feature_call& call, const cnc_definition::result_expressions& results);

}  // namespace probing::siemens_detail
