// What the Heidenhain measuring cycles share: the result lines after the cycle block, limits
// that follow their nominal value, and the set-up clearance that must fit into a circle. The
// tool parameter that follows the tool list is probing/rework_tool_parameter.h.
#pragma once

#include "probing/cnc_definition/posting_services.h"
#include "probing/cycle/parameter.h"

#include <string>

namespace probing {
class probe_cycle;
class probe_nci_writer;
}  // namespace probing

namespace probing::heidenhain_detail {

// Result id to the expression the result line assigns.
using result_expressions = cnc_definition::result_expressions;
// The cycle block; then every result gets its expression ("ERROR" for an unknown id) and each
// enabled one writes "<variable> = <expression> ; <label>". False, with no lines, when the
// block fails.
bool write_block_and_results(probe_cycle& cycle, probe_nci_writer& writer, const result_expressions& expressions);

// Adds the nominal's last change (value minus previous value) to both limits.
void move_limits(const cycle::parameter_ptr& nominal, const cycle::parameter_ptr& maximum,
                 const cycle::parameter_ptr& minimum);

// When the safety distance exceeds the radius (by more than 1e-9) the set-up clearance is
// reduced by the excess, to no less than 0, and the user is told unless the application is
// silent or absent.
void fit_safety_distance(const cycle::parameter_ptr& setup_clearance, double safety_distance, double radius);

}  // namespace probing::heidenhain_detail
