// What the Heidenhain measuring cycles share: the tool parameter that follows the tool list,
// the result lines after the cycle block, limits that follow their nominal value, and the
// set-up clearance that must fit into a circle.
#pragma once

#include "probing/cycle/parameter.h"

#include <map>
#include <string>

struct probing_cam_tool;

namespace probing {
class probe_cycle;
class probe_nci_writer;
}  // namespace probing

namespace probing::heidenhain_detail {

// The settings' tool-call style; 0 without an application object.
int tool_call_style();
// By style: 1 the name, 2 the number as text, any other the number as an integer.
utility::variant tool_value(const probing_cam_tool& tool, int style);

// The tool-list tool into the tool parameter, by the current style.
void follow_tool_list_tool(const probe_cycle& cycle, const cycle::parameter_ptr& tool_parameter);
// A typed tool parameter empties the tool-list tool.
void clear_tool_list_tool(probe_cycle& cycle);

// Result id to the expression the result line assigns.
using result_expressions = std::map<int, std::wstring>;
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
