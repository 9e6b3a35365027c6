// What the measuring cycles of rectangles, widths, bolt-hole circles, planes and points share:
// their sections and results, the tool parameter entry, the heights and the safety distance.
#pragma once

#include "probing/cnc_definition/heidenhain/cycle_frame.h"
#include "probing/cycle/parameter.h"
#include "probing/measurement_result.h"

#include <memory>
#include <string>
#include <vector>

namespace probing {
class probe_cycle;
}

namespace probing::heidenhain_detail {

using result_list = std::vector<std::shared_ptr<measurement_result>>;

// Toolpath and output flags, the tool list when asked, the results section with `results` as
// the result list, and the validation when asked.
void start_measuring_cycle(probe_cycle& cycle, bool tool_list, result_list results, bool validation);

// An inline result, made as the controller's result makers make theirs.
std::shared_ptr<measurement_result> inline_result(int id, const wchar_t* key, const wchar_t* label);

// The Q330 entry of a full list, in the current tool-call style, with the picture key of 421
// that every measuring cycle uses.
list_entry tool_entry();

// `distance`, the safety distance the row `setup_clearance` gives; one not above 0 is noted by
// that row and its value, so that the box that refuses the cycle names them.
double noted_safety_distance(const cycle::parameter_ptr& setup_clearance, double distance);
// The set-up clearance (0 without the row) plus the probe's effective radius plus the
// simulation value while an application object exists, noted as above.
double safety_distance(const probe_cycle& cycle, const cycle::parameter_ptr& setup_clearance);

// The tool of the rework jump into the tool parameter, in the current tool-call style.
void prepare_tool_parameter(const probe_cycle& cycle, const cycle::parameter_ptr& tool);

}  // namespace probing::heidenhain_detail
