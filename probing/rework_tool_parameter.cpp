#include "probing/rework_tool_parameter.h"

namespace probing {

void follow_rework_action(int condition, const cycle::validation_block& tolerance,
                          const cycle::parameter_ptr& tool_parameter)
{
    if (condition != cycle::remachining_condition || !tool_parameter)
        return;
    const int action = tolerance.entries[cycle::remachining_condition].action;
    tool_parameter->automatic = action == cycle::goto_group_action || action == cycle::goto_operation_action;
}

}  // namespace probing
