// The tool parameter of a measuring cycle becomes automatic while the rework jump of its
// tolerance validation leads to another group or operation.
#pragma once

#include "probing/cycle/parameter.h"
#include "probing/cycle/validation_block.h"

namespace probing {

// For the condition "ReMachining" only: the parameter's automatic flag is set for the actions
// "GotoGroup" and "GotoOperation" and cleared for every other; its value stays. Nothing for
// another condition or an empty parameter.
void follow_rework_action(int condition, const cycle::validation_block& tolerance,
                          const cycle::parameter_ptr& tool_parameter);

}  // namespace probing
