// The tool parameter of a measuring cycle: automatic while the rework jump of its tolerance
// validation leads to another group or operation, and following the cycle's tool list.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/cycle/validation_block.h"

struct probing_cam_tool;

namespace probing {

class probe_cycle;

// For the condition "ReMachining" only: the parameter's automatic flag is set for the actions
// "GotoGroup" and "GotoOperation" and cleared for every other; its value stays. Nothing for
// another condition or an empty parameter.
void follow_rework_action(int condition, const cycle::validation_block& tolerance,
                          const cycle::parameter_ptr& tool_parameter);

// The settings' tool-call style; 0 without an application object.
int tool_call_style();
// By style: 1 the name, 2 the number as text, any other the number as an integer.
utility::variant tool_value(const probing_cam_tool& tool, int style);

// The tool-list tool into the tool parameter, by the current style; a refused value changes
// nothing.
void follow_tool_list_tool(const probe_cycle& cycle, const cycle::parameter_ptr& tool_parameter);
// A typed tool parameter empties the tool-list tool.
void clear_tool_list_tool(probe_cycle& cycle);

}  // namespace probing
