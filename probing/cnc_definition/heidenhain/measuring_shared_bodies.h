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

// The set-up clearance plus the probe's effective radius plus the simulation value while an
// application object exists.
double safety_distance(const probe_cycle& cycle, double setup_clearance);

// The tool of the rework jump into the tool parameter, in the current tool-call style.
void prepare_tool_parameter(const probe_cycle& cycle, const cycle::parameter_ptr& tool);

}  // namespace probing::heidenhain_detail
